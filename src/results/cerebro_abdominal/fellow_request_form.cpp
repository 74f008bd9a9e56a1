/*
 * Supplies the building blocks from which a derived form's constructor puts together its request
 * box, details tab and buttons. The derived form chooses the order, but addResultDate() must come
 * before addStaffLines(), which hands the date box to serveRequest(). The address, phone and zip
 * boxes start as null and must be made before showPatient() runs. The three saving buttons all end
 * in runSave() and differ only in the trigger they pass.
 */
#include "results/cerebro_abdominal/fellow_request_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "results/framework/look_up_line.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

void FellowRequestForm::addResultDate(QGroupBox* request, QGridLayout* grid)
{
    // The callback runs on a refused date and sets an empty value, so the rejected day does not
    // stay in the box.
    txtResultDate = resultDateRefusingFuture(request, [](platform::ui::DatePicker& p) { p.setValue(QVariant()); });
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(request, QStringLiteral("Result Date"), txtResultDate), 0, 4);
    grid->addWidget(txtResultDate, 0, 5);
}

void FellowRequestForm::addStaffLines(QGroupBox* request, QGridLayout* grid, const StaffLookupRule& button, const StaffLookupRule& enter,
                                      const StaffLookupRule& fellowButton, const StaffLookupRule& fellowEnter)
{
    auto* doctorRow = new StaffRow(request, "txtDoctorId", "cmdDoctor", "txtDoctor", button, enter);
    auto* readerRow = new StaffRow(request, "txtReaderId", "cmdReader", "txtReader", button, enter);
    // Only the fellow's row is kept as a member here; the other two are handed on through
    // serveRequest below.
    fellow = new StaffRow(request, "txtCardioFellowID", "cmdCardioFellow", "txtCardioFellow", fellowButton, fellowEnter);
    addLine(grid, 1, QStringLiteral("Attending Physician"), doctorRow->code, doctorRow->button, doctorRow->name);
    addLine(grid, 2, QStringLiteral("Reader"), readerRow->code, readerRow->button, readerRow->name);
    addLine(grid, 3, QStringLiteral("Cardio-Fellow"), fellow->code, fellow->button, fellow->name);
    serveRequest(doctorRow, readerRow, txtResultDate);
}

void FellowRequestForm::addLine(QGridLayout* grid, int row, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name)
{
    // 350 twips is about a quarter of an inch, and the fixed width keeps the buttons of the staff
    // and zip lines alike.
    button->setFixedWidth(platform::ui::twipsToPixels(350));
    addLookUpLine(*grid, row, caption, code, button, name, 5);
}

void FellowRequestForm::addZipLine(QGroupBox* request, QGridLayout* grid, int row)
{
    zip = new ZipRow(request);
    // Differs from the Reader line's cmdReader, so a search by object name can tell the two
    // buttons apart.
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    addLine(grid, row, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);
}

QGroupBox* FellowRequestForm::addDetails()
{
    auto* frameDetails = new QGroupBox(this);
    frameDetails->setObjectName(QStringLiteral("frameDetails"));
    auto* layout = new QVBoxLayout(frameDetails);
    SSTab1 = new QTabWidget(frameDetails);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);
    return frameDetails;
}

// Creates the buttons without placing them; the derived form passes them to its own layout.
void FellowRequestForm::addSaveButtons(const QString& verifyCaption)
{
    cmdVerify = platform::ui::namedButton(this, "cmdVerify", verifyCaption);
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    connect(cmdVerify, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Verify); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
}

// Call this after the layout is filled, because the minimum size hint comes from its contents, and
// before the form is shown, because changing window flags hides a visible window.
void FellowRequestForm::fixSize(int widthTwips, int heightTwips)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The larger value wins in each direction: a wanted 840 by 660 against a hint of 900 by 600
    // gives 900 by 660.
    setFixedSize(QSize(platform::ui::twipsToPixels(widthTwips), platform::ui::twipsToPixels(heightTwips)).expandedTo(minimumSizeHint()));
}

void FellowRequestForm::showPatient(const PatientHeader& h)
{
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // The phone number is read from the session's patient master, not from the header, so that
    // object must be set when the header names it as its source. For other sources the phone box
    // is left untouched.
    if (h.source == PatientHeader::Source::PatientMaster)
        txtPhoneNum->setText(session::state().gPatientMaster->TelNumber);
}

} // namespace results
