#pragma once
// The frame of the client hospitals' echo editions: the echo frame with the
// clinical diagnosis, the interpretation and its coded list, the page button
// beside its blinking "Next Form..." hint, and Print/Save, Save and Cancel.
// The edition adds its page, its result row and its report.
#include "results/framework/frames/echo_form.h"
#include "results/framework/frames/next_form_hint.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace platform::ui {
class TextEditor;
class ToolbarButton;
} // namespace platform::ui

namespace results {

class ClientEchoForm : public EchoForm {
    Q_OBJECT
public:
    void cmdSave_Click();
    // A tick of tmrLight: the label spells "Next Form..." out letter by
    // letter, holds it a tick, and starts again.
    void tmrLight_Timer() { hint_.tick(); }

    QPlainTextEdit* txtClinical;
    platform::ui::TextEditor* txtInterpretation;
    platform::ui::ToolbarButton *cmdList, *cmdNext;
    QLabel* labelnext;
    QPushButton *cmdSavePrint, *cmdSave, *cmdexit;
    QTimer* tmrLight;

protected:
    // Print/Save previews `report` under "2-D ECHO".
    ClientEchoForm(const QString& objectName, QString report, QWidget* parent = nullptr);
    // The page exchange behind cmdNext.
    virtual void nextForm() = 0;
    // The panels and the request header; a stored result's attending doctor
    // and cardiologist are its log book's. True when the request was found.
    bool loadClientHeader();
    ResultSaveContext saveContext() const override;
    void print() override;

private:
    NextFormHint hint_;
    QString report_;
};

} // namespace results
