/*
 * Lists pending prepaid requests and prints the request form for the selected row. The constructor
 * builds the controls and then loads the list once; the number of rows loaded is kept so that
 * printing does nothing on an empty list. Printing marks the charge slip first, then looks up the
 * user's name, then opens the report, and a database error at either of the first two steps shows
 * a message and stops the rest. The public look-ups do not catch database errors, so their callers
 * must.
 */
#include "requests/frm_request_form_package.h"

#include "platform/core/person_name.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {
namespace {

using platform::db::DbError;

// The columns of a listed request the form reads.
constexpr int kIdNumCol = 2;
// Zero-based positions in the rows of the search procedure, which the grid shows as they come; a
// change in that procedure's column order must be followed here.
constexpr int kChargeSlipCol = 8;

// Shared by the steps that handle a database error themselves, so the user sees the same message
// box for each.
void showError(const DbError& e)
{
    platform::ui::msgBox(QStringLiteral("Error : ") + e.description(), platform::ui::vbCritical, QStringLiteral("Message"));
}

} // namespace

frmRequestFormPackage::frmRequestFormPackage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRequestFormPackage"));
    setWindowTitle(QStringLiteral("Prepaid Request Communication"));

    auto* heading = new QLabel(QStringLiteral("Pending Requests Form (Industrial/Package)"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    auto* hint = new QLabel(QStringLiteral("Double-click on the patient you want to process."), this);
    hint->setObjectName(QStringLiteral("Label2"));

    grdRequest = new platform::ui::FlexGrid(this);
    grdRequest->setObjectName(QStringLiteral("grdRequest"));
    grdRequest->setAccessibleName(QStringLiteral("Pending Requests"));
    hint->setBuddy(grdRequest);

    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print Request Form"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = platform::ui::buttonRow({cmdPrint, cmdClose});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(hint);
    // The stretch of 1 gives the grid the spare height when the dialog is resized.
    layout->addWidget(grdRequest, 1);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(cmdPrint, &QPushButton::clicked, this, &frmRequestFormPackage::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Must come after the grid is created, because loading binds the rows to it.
    Form_Load();
}

void frmRequestFormPackage::Form_Load()
{
    // Reset first, so an empty result or a database error leaves the count at 0 and cmdPrint_Click
    // returns at once.
    listed_ = 0;
    try {
        const auto rows = session::state().gConnection->call(QStringLiteral("cardio..spcardio_SearchPrepaidRequest"), {QStringLiteral("HS")});
        if (rows.empty())
            return;
        listed_ = rows.size();
        grdRequest->setDataSource(rows);
    } catch (const DbError& e) {
        showError(e);
    }
}

// True means that the procedure ran without a database error; its result is not examined, so a
// slip number that matches nothing is not told apart here.
bool frmRequestFormPackage::Update_PrintStatus(const QString& strChargeSlip)
{
    try {
        session::state().gConnection->call(QStringLiteral("Cardio..sp_HrtPrepaidRequestPrintStatus"), {strChargeSlip});
        return true;
    } catch (const DbError& e) {
        showError(e);
        return false;
    }
}

namespace {

// The first row's column of a look-up procedure, or empty text.
QString firstText(const QString& procedure, const QVariantList& args, QStringView column)
{
    // Database errors pass through to the caller, so empty text stands for "no row" or an empty
    // column, not for a failed call.
    const auto rows = session::state().gConnection->call(procedure, args);
    return rows.empty() ? QString() : rows.first().text(column);
}

} // namespace

QString frmRequestFormPackage::GetRequestingDoctor(const QString& strReference, const QString& strType) const
{
    return firstText(QStringLiteral("Radiology..spRadio_GetRequestingDoctor"), {strReference, strType}, u"DoctorName");
}

QString frmRequestFormPackage::GetPackageName(const QString& strRefNum) const
{
    return firstText(QStringLiteral("Radiology..spRadio_GetPackageName"), {strRefNum}, u"Package");
}

// Joins two columns, so firstText does not fit: account "1001" with company "ABC" gives "1001 -
// ABC". Without a row the result is empty, with no stray dash.
QString frmRequestFormPackage::GetAccountName(const QString& strIdNum) const
{
    const auto rows = session::state().gConnection->call(QStringLiteral("Radiology..spRadio_SearchAccount"), {strIdNum});
    if (rows.empty())
        return {};
    return rows.first().text(u"AccountNum") + QStringLiteral(" - ") + rows.first().text(u"Company");
}

QString frmRequestFormPackage::GetPatientAddress(const QString& strHospNum) const
{
    return firstText(QStringLiteral("Radiology..spRadio_GetPatientAddress"), {strHospNum}, u"Address");
}

// Throws DbError to cmdPrint_Click, which reports it. The employee code is bound as a parameter
// rather than joined into the SQL text.
QString frmRequestFormPackage::userName() const
{
    const auto& s = session::state();
    const auto rows = session::userConnection().query(
        QStringLiteral("SELECT LastName, FirstName FROM Password..tbPasswordMain WHERE EmployeeID = ?"), {s.gCurrentUser->EmployeeCode()});
    if (rows.empty())
        return {};
    return platform::personName(rows.first().text(u"LastName"), rows.first().text(u"FirstName"));
}

void frmRequestFormPackage::cmdPrint_Click()
{
    if (listed_ == 0)
        return;
    const int row = grdRequest->Row();
    // The slip number is trimmed of the grid's padding before it is sent. If the mark cannot be
    // stored, no form is printed.
    if (!Update_PrintStatus(grdRequest->TextMatrix(row, kChargeSlipCol).trimmed()))
        return;
    const auto& s = session::state();
    QString preparedBy;
    // Caught here because userName does not handle its own errors. A user who is not found is no
    // error: the name is then empty and the report still opens.
    try {
        preparedBy = userName();
    } catch (const DbError& e) {
        showError(e);
        return;
    }
    // The values are passed by position, so their order must match the parameters of the report
    // file. The last one, the ID number, comes from the selected row.
    session::OpenReport(platform::report::reportPath(QStringLiteral("ChargeSlip_RequestForm.rpt")),
                        {QStringLiteral("CARDIOLOGY DEPARTMENT"), preparedBy, s.gHospitalName, s.gHospitalAddress, QStringLiteral("HS"),
                         grdRequest->TextMatrix(row, kIdNumCol).trimmed()});
    // The viewer is opened only when a report is present in the session.
    if (s.gReport)
        session::ShowReport(false, QStringLiteral("Prepaid Request Form"), false);
}

} // namespace requests
