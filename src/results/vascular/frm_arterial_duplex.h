#pragma once
// The arterial duplex scan of the legs: the flow velocity and wave form of
// six arteries of each leg on the grid, the duplex result, the impression
// and the reason for the exam, saved through the form's own arterial duplex
// record and printed as one report. Nothing in the program opens it.
#include "results/framework/frames/arterial_form.h"

#include <memory>

namespace platform::ui {
class GridEntry;
class RichTextBox;
} // namespace platform::ui

namespace results {

class clsArterialDuplex;

class frmArterialDuplex : public ArterialForm {
    Q_OBJECT
public:
    explicit frmArterialDuplex(QWidget* parent = nullptr);
    ~frmArterialDuplex() override;

    // Kept and handed back; the log book takes the request's own letter.
    void setFormType(const QString& value) { formType_ = value; }
    const QString& FormType() const { return formType_; }

    // The stored record of the request into the form; nothing changes when none.
    void Load_SaveRecord();

    platform::ui::GridEntry* grdResult;
    platform::ui::RichTextBox *rtfDuplexResult, *rtfImpression;
    QLineEdit* txtReason;

protected:
    void SetupExamGrid() override;
    void ShowExamRecord(const clsLogBook& log) override;
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    ReportChoice secondReport() const override;
    // The one report; a failure says the result was saved but not printed.
    void print() override;

private:
    void StoreExamRecord();
    clsArterialDuplex& record();
    std::unique_ptr<clsArterialDuplex> record_;
    QString formType_;
};

} // namespace results
