#pragma once
// A modal window that the result openers open: it keeps the opening's
// members as they were set, for its load to read.
#include "results/framework/result_form_interface.h"

#include <QDialog>

namespace results {

class OpenedDialog : public QDialog, public ResultFormInterface {
public:
    void setShowRecord(bool value) override { showRecord_ = value; }
    bool ShowRecord() const override { return showRecord_; }
    void setPatHospNum(const QString& value) override { hospNum_ = value; }
    void setPatIdNum(const QString& value) override { idNum_ = value; }
    void setPatRequestNum(const QString& value) override { requestNum_ = value; }
    QWidget& window() override { return *this; }

protected:
    explicit OpenedDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    bool showRecord_ = false;
    QString hospNum_, idNum_, requestNum_;
};

} // namespace results
