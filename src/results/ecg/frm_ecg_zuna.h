#pragma once
// The client ECG result form ("O"): the request header, the result date, the
// attending doctor and the reader, and an interpretation typed or built from
// the section's coded interpretations; Save and Print/Save close it.
#include "results/ecg/ecg_header_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::db {
class Row;
}
namespace platform::ui {
class DatePicker;
class TextEditor;
class ToolbarButton;
} // namespace platform::ui

namespace results {

class frmECG_ZUNA : public EcgHeaderForm {
    Q_OBJECT
public:
    explicit frmECG_ZUNA(QWidget* parent = nullptr);

    QLineEdit* txtExamName;
    platform::ui::DatePicker* txtResultDate;
    QLineEdit* txtDoctor;
    QPushButton* cmdDoctor;
    QLineEdit* txtReader;
    QPushButton* cmdReader;
    platform::ui::ToolbarButton* cmdList;
    platform::ui::TextEditor* txtInterpretation;
    QPushButton *cmdSavePrint, *cmdSave, *cmdexit;

protected:
    // Where an edition keeps its result and which template prints it.
    struct Edition {
        QString table, procedure, report;
    };
    frmECG_ZUNA(const QString& objectName, Edition edition, QWidget* parent);
    // The stored row into the form; an edition fills its own fields too.
    virtual void showStoredRow(const platform::db::Row& row);
    // The exam procedure's values in their order.
    virtual QVariantList examValues() const;

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

    // The result frame's layout, with the coded-list row first and the editor last.
    QVBoxLayout* resultLayout;

private:
    void pick(QLineEdit& box, QString& code);
    void pickCoded();
    Edition edition_;
    QString doctorCode_, readerCode_;
};

} // namespace results
