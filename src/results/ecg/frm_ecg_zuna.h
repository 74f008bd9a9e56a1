#pragma once
// The client ECG result form ("O"): the request header, the result date, the
// attending doctor and the reader, and an interpretation typed or built from
// the section's coded interpretations; Save and Print/Save close it.
#include "results/ecg/ecg_header_form.h"
#include "results/framework/study_binding.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    // The edition's study, which it binds its own boxes to, and the template that prints it.
    frmECG_ZUNA(const QString& objectName, const server::exam::Writer& writer, QString report, QWidget* parent);

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

    // The result frame's layout, with the coded-list row first and the editor last.
    QVBoxLayout* resultLayout;
    StudyBinding study;

private:
    void pick(QLineEdit& box, QString& code);
    void pickCoded();
    QString report_;
    QString doctorCode_, readerCode_;
};

} // namespace results
