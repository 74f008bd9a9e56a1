#pragma once
// The free-text result form ("R"): the patient, the requesting physician, a
// reader and a co-reader, the film file and control numbers, a free-text
// interpretation and remarks; Save, Verify and Save/Print. One instance serves
// the run; each opening loads it afresh from the request number.
#include "results/framework/cls_log_book.h"
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <array>

namespace platform::ui {
class DatePicker;
}

namespace results::desk {

class frmEntry : public ResultForm {
    Q_OBJECT
public:
    explicit frmEntry(QWidget* parent = nullptr);

    void Save_Heart();
    const QString& RequestNumber() const { return requestNumber_; }
    void setRequestNumber(const QString& value) { requestNumber_ = value; }
    // Openers hand the request through the interface; the form works from its number alone.
    void setPatRequestNum(const QString& value) override { setRequestNumber(value); }
    void Load_Results(const QString& strReqNumber);

    QLineEdit *txtSname, *txtFname, *txtMname, *txtAge, *txtBirth;
    std::array<QRadioButton*, 2> optSex;
    std::array<QRadioButton*, 6> optCivil;
    QLineEdit *txtHospNo, *txtAdmNo, *txtAdmDate, *txtRoomNo, *txtTransNo, *txtTransDate, *txtXrayNo, *txtControlNum;
    QPushButton* cmdFileNum;
    QLineEdit *txtDoctorID, *txtDoctor, *txtRadioID, *txtRadio, *txtRadioTitle, *txtTest, *txtAddress, *txtTelNum;
    QPushButton *cmdDoctor, *cmdRadio;
    QTabWidget* tabResult;
    QLineEdit *txtRadioID2, *txtRadio2;
    QPushButton* cmdRadio2;
    platform::ui::DatePicker* dtpResultDate;
    QTextEdit *txtInterpret, *rtfRemarks, *rtfDiagnosis;
    QLabel* lblRemarks;
    QPushButton *cmdSave, *cmdPrint, *cmdVerify, *cmdCoded, *cmdFilms, *cmdCancel;
    QStatusBar* StatusBar1;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadRequestHeader();
    QString GetVerifierName(const QString& code) const;
    void pickDoctor();
    void pickReader();
    void pickCoReader();
    void checkFileNum();
    // True unless the user declines to save without a radiologist.
    bool radiologistAnswered();
    // True when the save went through.
    bool save(SaveTrigger trigger);
    void writePrintCopy();
    void PrintFreeTextResult();
    bool inPatient() const;
    void clearForm();

    QButtonGroup *sex_, *civil_;
    clsLogBook logBook_;
    PickedDay resultDay_{nullptr};
    QString requestNumber_, verifierCode_;
};

} // namespace results::desk
