#pragma once
// The treadmill stress test's result form ("P"): the patient and request,
// the study, the stage grid of one of five protocols and the recovery grid,
// saved into the treadmill record and printed by the chosen protocol.
#include "results/framework/frames/log_book_service_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <array>

namespace platform::ui {
class GridEntry;
class TabControl;
} // namespace platform::ui

namespace results {

class frmTreadMill : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmTreadMill(QWidget* parent = nullptr);
    void Save_Heart();
    // The protocol whose grid is saved and whose report prints, 0 to 4.
    int chosenProtocol() const { return protocol_; }

    QLineEdit *txtUserID, *txtDoctorId, *txtDoctor, *txtReader, *txtReaderId;
    QPushButton *cmdDoctor, *cmdReader;
    QLineEdit *txtHeight, *txtWeight, *txtStudy, *txtTHR;
    platform::ui::DatePicker* txtResultDate;
    platform::ui::TabControl* sstbScreen;
    platform::ui::TabControl* sstbProtocol;
    std::array<platform::ui::GridEntry*, 5> grdProtocol;
    platform::ui::GridEntry* grdRecovery;
    QTextEdit* txtConclusion;
    QPushButton *cmdList, *cmdSave, *cmdPrintSave, *cmdPrintOnly, *cmdClose;

protected:
    void setUpStudy() override;
    void showRequest(const clsLogBook& log) override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;

private:
    // Save_Heart; true when the save went through.
    bool saveHeart();
    void SetupProtocolGrids();
    void FillTreadmillRecord();
    void LoadTreadmillRecord();
    void protocolClicked();

    int protocol_ = 0;
    bool confirmProtocol_ = true;
    bool loading_ = false;
};

} // namespace results
