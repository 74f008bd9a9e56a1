/*
 * Lists the ward requests in a single shared window and lets the user open, print or revoke the
 * current one. The actions read the grid's current row, and printing and revoking then reload the
 * list. A load that fails or finds no requests closes the window, so nothing may use the grid
 * after such a reload. The shared pointer and the closed flag together decide whether the next
 * opening reuses the window or makes a new one.
 */
#include "session/frm_communication.h"

#include "platform/db/connection.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/report_service.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace session {

using namespace platform::ui;

namespace {

const QColor kPrinted(128, 255, 128);

// The list's fields by position.
constexpr int kIdNum = 0;
// These positions must follow the column order of the procedure's result, because the grid's cells
// are read by number.
constexpr int kPatientType = 8;
constexpr int kRequestNum = 10;
constexpr int kPrintedFlag = 11;
constexpr int kWidths[] = {1000, 2500, 2500, 2500, 3000, 2000, 3000, 1500, 0, 0, 0};

// A QPointer turns null when its window is destroyed, so the shared entry cannot be left pointing
// at a deleted window.
QPointer<frmCommunication>& shared()
{
    static QPointer<frmCommunication> window;
    return window;
}

} // namespace

frmCommunication::frmCommunication(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCommunication"));
    setWindowTitle(QStringLiteral("Communication File"));

    mfgrdPatient = listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Ward requests"));

    auto* legend = new QLabel(QStringLiteral("Legend :"), this);
    auto* printed = new QLabel(QStringLiteral("PRINTED"), this);
    printed->setObjectName(QStringLiteral("lblPrinted"));
    printed->setAutoFillBackground(true);
    QPalette p = printed->palette();
    p.setColor(QPalette::Window, kPrinted);
    printed->setPalette(p);
    printed->setContentsMargins(8, 2, 8, 2);
    auto* hint = new QLabel(QStringLiteral("Double click patient or Click button to choose."), this);

    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print"));
    cmdRevoke = platform::ui::namedButton(this, "cmdRevoke", QStringLiteral("&Revoke"));
    cmdChoose = platform::ui::namedButton(this, "cmdChoose", QStringLiteral("&Choose"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("C&ancel"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(legend);
    bottom->addWidget(printed);
    bottom->addSpacing(16);
    bottom->addWidget(hint);
    bottom->addStretch();
    for (QPushButton* b : {cmdPrint, cmdRevoke, cmdChoose, cmdCancel})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(14000), twipsToPixels(5000));

    // Connected before any data is loaded, so cell moves made while the list is filled and
    // coloured reach the handler too.
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmCommunication::mfgrdPatient_EnterCell);
    chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { cmdChoose_Click(); });
    connect(cmdChoose, &QPushButton::clicked, this, &frmCommunication::cmdChoose_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCommunication::cmdPrint_Click);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmCommunication::cmdRevoke_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommunication::cmdCancel_Click);
}

// Position and closing go through this frame rather than the widget itself, so moving or closing
// acts on what surrounds the list.
QWidget* frmCommunication::frame() { return frameOf(this); }

// The cast only reuses the lookup above, which changes no member of this window.
const QWidget* frmCommunication::frame() const { return const_cast<frmCommunication*>(this)->frame(); }

// Each setter passes the other coordinate back unchanged, so top and left can be set separately
// and in either order.
void frmCommunication::setTop(int twips) { frame()->move(frame()->x(), twipsToPixels(twips)); }
void frmCommunication::setLeft(int twips) { frame()->move(twipsToPixels(twips), frame()->y()); }
int frmCommunication::Top() const { return pixelsToTwips(frame()->y()); }
int frmCommunication::Left() const { return pixelsToTwips(frame()->x()); }

void frmCommunication::closeWindow() { frame()->close(); }

// A closed window may exist for a while before it is deleted; the flag keeps openCommunicationFile
// from handing it out in that time.
void frmCommunication::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    QWidget::closeEvent(event);
}

bool frmCommunication::Form_Load()
{
    frame()->move(0, 0);
    // A missing result means the call failed, and an empty one means there are no requests; both
    // close the window and return false, which tells the opener to stop.
    auto rows = callOrShowError(*state().gConnection, QStringLiteral("Cardio..Sp_HrtCommunication"));
    if (!rows || rows->empty()) {
        closeWindow();
        return false;
    }
    mfgrdPatient->setDataSource(std::move(*rows));
    setColWidths(*mfgrdPatient, kWidths);
    // The colours depend on the printed flags in the cells, so the data source has to be set
    // first.
    ChangeColorPrintedStatus();
    return true;
}

void frmCommunication::ChangeColorPrintedStatus()
{
    // Colouring moves the current cell from row to row, so the user's row is remembered here and
    // restored at the end.
    const int keep = mfgrdPatient->Row();
    // With fill style 1 a cell colour applies to the whole selection, so one call per printed row
    // paints it from column 0 to the last.
    mfgrdPatient->setFillStyle(1);
    for (int r = 1; r < mfgrdPatient->Rows(); ++r) {
        if (mfgrdPatient->TextMatrix(r, kPrintedFlag).trimmed() != QLatin1String("P"))
            continue;
        mfgrdPatient->setCurrentCell(r, 0);
        mfgrdPatient->setColSel(mfgrdPatient->Cols() - 1);
        mfgrdPatient->setCellBackColor(kPrinted);
    }
    mfgrdPatient->setFillStyle(0);
    mfgrdPatient->setRow(keep);
    // Selects the restored row across its full width again, since the loop left its own selection
    // behind.
    mfgrdPatient_EnterCell();
}

void frmCommunication::mfgrdPatient_EnterCell()
{
    if (selectWholeRow(*mfgrdPatient, selecting_))
        cmdChoose->setEnabled(true);
}

// Trims the text so that padding does not spoil comparisons such as the one with "I". It depends
// on the current row, so callers read what they need before reloading.
QString frmCommunication::current(int column) const { return mfgrdPatient->TextMatrix(mfgrdPatient->Row(), column).trimmed(); }

void frmCommunication::cmdChoose_Click()
{
    const QString idNum = current(kIdNum);
    const QString patientType = current(kPatientType);
    using WardRequest = bool(const QString& idNum);
    // Stays false when a lookup fails, an error is caught or the type is neither "I" nor "O"; the
    // list then remains open for another choice.
    bool opened = false;
    guarded([&] {
        // The order matters: for "I" the admission is opened first, and the request window is
        // tried only if that succeeded.
        if (patientType == QLatin1String("I"))
            opened = state().gAdmission->OpenAdmission(idNum) && windows().open<WardRequest>(QStringLiteral("frmRequest"), idNum);
        else if (patientType == QLatin1String("O"))
            opened = !state().gConnection->call(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum}).empty()
                     && windows().open<WardRequest>(QStringLiteral("frmOutRequest"), idNum);
    });
    if (opened)
        closeWindow();
}

void frmCommunication::cmdPrint_Click()
{
    // Copied before the report and the reload, so the flag is written for the request that was
    // current when the button was pressed.
    const QString requestNum = current(kRequestNum);
    Session& s = state();
    OpenReport(platform::report::reportPath(QStringLiteral("CardioNurseRequestForm.RPT")),
               {s.gHospitalName, s.gHospitalAddress, s.gCurrentUser->employeename(), requestNum});
    // Flagged printed only once the form is there to print; a report that
    // failed to open has said why and leaves the request as it was.
    if (s.gReport) {
        // An error while writing the flag is caught here, so the preview below still opens.
        guarded([&] {
            s.gConnection->updateRow(QStringLiteral("Station..tbnursecommunicationfile"), {{QStringLiteral("RequestNum"), requestNum}},
                                     {{QStringLiteral("Printed"), QStringLiteral("P")}});
        });
        ShowReport(false, QStringLiteral("Print Request Form"), false);
    }
    // Reloads after a failed report as well; after a successful one the new "P" turns the row
    // green.
    Form_Load();
}

void frmCommunication::cmdRevoke_Click()
{
    const QString requestNum = current(kRequestNum);
    // Any answer other than Yes, including closing the box, leaves the request untouched.
    if (msgBox(QStringLiteral("Do you want to revoked request?"), vbYesNo | vbQuestion, QStringLiteral("Question")) != vbYes)
        return;
    guarded([&] {
        // The employee code goes along with the request number, so the procedure knows who is
        // revoking.
        state().gConnection->call(QStringLiteral("Cardio..sp_HrtRevokeNursingRequest"), {requestNum, state().gCurrentUser->EmployeeCode()});
    });
    Form_Load();
}

void frmCommunication::cmdCancel_Click() { closeWindow(); }

frmCommunication* openCommunicationFile()
{
    frmCommunication* w = shared();
    // Gives null both for a destroyed window and for one that is closed but not yet deleted, so
    // the caller makes a new one in either case.
    return w && !w->isClosed() ? w : nullptr;
}

void showCommunicationFile(const Placement& placement)
{
    frmCommunication* w = openCommunicationFile();
    if (!w) {
        w = new frmCommunication;
        // The window needs its frame before Form_Load, which moves that frame to the corner and
        // may close it.
        adoptAsChild(w);
        shared() = w;
        // The window has already closed itself here, so it must not be placed or brought forward.
        if (!w->Form_Load())
            return;
    }
    // A coordinate that is not given stays as it is: 0 for a window just loaded, the present
    // position for one that was already open.
    if (placement.topTwips)
        w->setTop(*placement.topTwips);
    if (placement.leftTwips)
        w->setLeft(*placement.leftTwips);
    bringForward(w);
}

} // namespace session
