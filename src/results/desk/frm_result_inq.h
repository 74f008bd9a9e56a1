#pragma once
// "List of Results": the stored results of one patient; View opens the
// chosen result in its own form, the viewer prints it straight from the list.
#include "platform/ui/flex_grid.h"
#include "results/framework/result_inquiry_access.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <optional>

namespace results::desk {

class frmResultInq : public QDialog {
    Q_OBJECT
public:
    explicit frmResultInq(QWidget* parent = nullptr);

    void setPatHospNum(const QString& value) { hospNum_ = value; }
    void setCashPatient(const QString& value) { cash_ = value; }
    // Fills the header and the grid; false when the patient has no results,
    // and the list then closes itself.
    bool Load();
    // Opens the stored result of the selected row in its form.
    void View();

    QLineEdit *txtHospNum, *txtLname, *txtFname, *txtMname, *txtAge, *txtSex;
    platform::ui::FlexGrid* ssdbgrdExams;
    QToolButton *tlbView, *tlbNextPatient, *tlbViewResult;
    QMenu* mnuEchoFormat;
    QAction *mnuEchoAdult, *mnuEchoPedia;

private:
    void FormatExamGrid(int rows);
    void readEchoFormat();
    void choose(QAction* item, const QString& formName);
    // The pop-up of "D" at ZUNA: the echo form chosen there, else the one the
    // menu bar chose since the last click on the list.
    std::optional<QString> popUpEchoFormat();
    // The request number of the row at the end of the selection, made current.
    QString selectedRequest();

    QString hospNum_, cash_;
    std::optional<QString> pendingEcho_;
};

// The list while it is open, for the result forms it opens (they may show it
// again or close it); nullptr when no list is open.
frmResultInq* openResultList();
// What a result form asks of the list as it closes (ResultInquiryAccess).
void reachResultList(ResultInquiryAccess::Action action);

} // namespace results::desk
