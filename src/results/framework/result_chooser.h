#pragma once
// The windows that stand between the dispatch and a result form (the package
// exam picker, the combined-exam chooser): they take the opening's members as
// a result form does and pass them on; Enter moves to the next control except
// on a button, which it presses.
#include "results/framework/result_form_interface.h"

#include <QDialog>

namespace results {

class ResultChooser : public QDialog, public ResultFormInterface {
    Q_OBJECT
public:
    void setShowRecord(bool value) override { showRecord_ = value; }
    bool ShowRecord() const override { return showRecord_; }
    void setPatHospNum(const QString& value) override { hospNum_ = value; }
    void setPatIdNum(const QString& value) override { idNum_ = value; }
    void setPatRequestNum(const QString& value) override { requestNum_ = value; }
    QWidget& window() override { return *this; }

protected:
    ResultChooser(const QString& objectName, const QString& caption);
    // Fills the window from the members; runs when it is shown.
    virtual void Form_Load() = 0;
    void showEvent(QShowEvent* event) override;
    // The window sees Enter before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool showRecord_ = false;
    QString hospNum_, idNum_, requestNum_;
};

} // namespace results
