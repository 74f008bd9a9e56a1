/*
 * Turns a typed code or a pick from a list into a filled charge row or a requesting doctor. The
 * searches share session objects: mode and filters are set first, the search runs, and the record
 * it leaves behind is copied into the grid's current row or the context. A search that finds
 * nothing returns before any cell is written. The context tells which form is asking, which
 * decides the row's type text, the drug price and the columns opened for typing.
 */
#include "requests/item_lookups.h"

#include "platform/core/money.h"
#include "platform/core/person_name.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "results/framework/cls_log_book.h"
#include "session/session.h"

namespace requests {

namespace {

using platform::Money;
using platform::ui::ChargeGrid;

const QString kMessage = QStringLiteral("Message");

// The starting type of a new row depends on the form alone, not on the patient type.
QString rowType(const EntryContext& context)
{
    return context.form == EntryForm::InPatient ? QStringLiteral("ROUTINE") : QStringLiteral("STATION");
}

QString doctorName(const hospital::DoctorEntry& d)
{
    return platform::personName(d.LastName, d.FirstName, d.MiddleName, platform::NameForm::LookedUp);
}

} // namespace

void Search_OtherRevenue(ChargeGrid& grid, EntryContext& context, const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    const int row = grid.Row();
    const QString dept = grid.TextMatrix(row, col::DeptId);
    // Both settings must be in place before SearchListing, since the search object is shared and
    // may still hold those of an earlier look-up.
    search.SearchMode = true;
    search.OtherSectionID = dept;
    if (!search.SearchListing(code, hospital::clsTalvo::OtherRevenue)) {
        // A cancelled search stays silent; only a code that was not found brings the message and
        // sends the cursor back to Dept.ID.
        if (!search.Cancelled) {
            platform::ui::msgBox(QStringLiteral("Item Code does not exist."), platform::ui::vbOKOnly, kMessage);
            grid.setCol(col::DeptId);
        }
        return;
    }
    // Copied by value, so a later search on the shared object cannot change the item while the row
    // is being filled.
    const hospital::OtherRevenueEntry item = search.OtherRevenueRecord;
    grid.setTextMatrix(row, col::Code, item.ResultCode);
    grid.setTextMatrix(row, col::Description, item.OtherRevenue);
    grid.setTextMatrix(row, col::Type, rowType(context));
    grid.setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grid.setCol(col::Type);
    // The duplicate-charge warning is skipped when the OR number text begins with "OR"; the
    // comparison is case-sensitive.
    if (!context.orNoText.startsWith(QLatin1String("OR")))
        results::sharedLogBook().WarningAlreadyCharge(context.idNumText, dept, item.ResultCode, item.OtherRevenue);
    // The portable surcharge is a flat 500 on the unit price: a RateA of 1,000 becomes 1,500.
    const Money price = context.chkPortable ? item.RateA + Money::fromInt(500) : item.RateA;
    grid.setTextMatrix(row, col::Amount, price.formatHash00());
    // AmtItem keeps the unit price from which repricing works out Amount as quantity times cost.
    // The two are equal here because the quantity starts at 1.
    grid.setTextMatrix(row, col::AmtItem, price.formatHash00());
    grid.setTextMatrix(row, col::Revenue, dept);
    grid.setCol(col::Type);
}

// Writes no price: Amount and AmtItem keep what they held until the fee is typed. The row becomes
// an "MD" row for both department and revenue, whatever department was there before.
void FillDoctorFeeRow(ChargeGrid& grid, EntryContext& context, bool openPriceColumns)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(QString(), hospital::clsTalvo::Doctor)) {
        if (search.Cancelled) {
            platform::ui::msgBox(QStringLiteral("Doctor code not exist!"), platform::ui::vbOKOnly, kMessage);
            grid.setCol(col::DeptId);
        }
        return;
    }
    const hospital::DoctorEntry doctor = search.DoctorRecord;
    const int row = grid.Row();
    grid.setTextMatrix(row, col::DeptId, QStringLiteral("MD"));
    grid.setTextMatrix(row, col::Code, doctor.ResultCode);
    grid.setTextMatrix(row, col::Description, doctorName(doctor));
    grid.setTextMatrix(row, col::Type, rowType(context));
    grid.setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grid.setTextMatrix(row, col::Revenue, QStringLiteral("MD"));
    // The out-patient form opens the unit price as well as the amount; the in-patient form opens
    // only the amount.
    if (openPriceColumns) {
        grid.UnlockColumn(col::Amount);
        if (context.form == EntryForm::OutPatient)
            grid.UnlockColumn(col::AmtItem);
    }
    grid.setCol(col::Quantity);
}

void Search_Drug(ChargeGrid& grid, EntryContext& context, const QString& criteria, const QString& location)
{
    auto& s = session::state();
    s.gDrugList->ListTitle = location == QLatin1String("197") ? QStringLiteral("Heart CSR List") : QStringLiteral("Heart Drug List");
    s.gDrugList->DrugsORCSR = false;
    // Text that parses as a number, such as "1234", is used as the code itself; other text goes to
    // the pick list. Either way the code must still pass SearchDrug for this location before the
    // row is filled.
    const QString code = Money::parse(criteria) ? criteria.trimmed() : s.gDrugList->ShowList(criteria, true, location);
    auto& drug = *s.gDrug->Drug;
    if (!drug.SearchDrug(code, location)) {
        platform::ui::msgBox(QStringLiteral("Item not found on file."), platform::ui::vbInformation);
        grid.setCol(col::DeptId);
        return;
    }
    // On the in-patient form the patient type decides, so "O" and "W" patients pay the out-patient
    // price. On the out-patient form the in-patient price needs both a senior citizen and the
    // session setting.
    const bool inPatientPrice = context.form == EntryForm::InPatient ? context.patientType == QLatin1String("I")
                                                                      : context.seniorCitizen && s.gSeniorInPatientPrice;
    const QString price = decimalText(inPatientPrice ? drug.Invent.SellingPriceIn : drug.Invent.SellingPriceOut);
    const int row = grid.Row();
    grid.setTextMatrix(row, col::Code, code);
    grid.setTextMatrix(row, col::Description, drug.DrugName);
    grid.setTextMatrix(row, col::Type, rowType(context));
    grid.setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    grid.setTextMatrix(row, col::Amount, price);
    grid.setTextMatrix(row, col::AmtItem, price);
    grid.setCol(col::Amount);
}

// The exam's department and code must already be in the row, because the fee is looked up from
// them.
void Search_Reader(ChargeGrid& grid, EntryContext& context, const QString& code)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(code, hospital::clsTalvo::Doctor))
        return;
    const hospital::DoctorEntry doctor = search.DoctorRecord;
    const int row = grid.Row();
    grid.setTextMatrix(row, col::ReaderCode, doctor.ResultCode);
    grid.setTextMatrix(row, col::ReaderName, QStringLiteral("DR. ") + doctorName(doctor));
    grid.setCol(col::ReaderName);
    auto& functions = sharedFunction();
    auto& c = session::userConnection();
    // The room text of the header is turned into a class first, as the fee depends on department,
    // exam and class together.
    const Money fee = functions.ReaderRate(c, grid.TextMatrix(row, col::DeptId), grid.TextMatrix(row, col::Code),
                                           functions.getRoomClassID(c, context.roomText.trimmed()));
    grid.setTextMatrix(row, col::ReaderFee, decimalText(fee));
}

// Changes only the context, not the grid. The typed code is replaced by the one found, so the code
// box and doctorCode agree after a pick from the list.
void cmdDoctor_Click(EntryContext& context)
{
    auto& search = *session::state().gCodeSearch;
    search.SearchMode = true;
    if (!search.SearchListing(context.doctorIdText, hospital::clsTalvo::Doctor))
        return;
    const hospital::DoctorEntry doctor = search.DoctorRecord;
    context.doctorName = doctorName(doctor);
    context.doctorIdText = doctor.ResultCode;
    context.doctorCode = doctor.ResultCode;
}

int txtDoctorId_KeyPress(EntryContext& context, int keyAscii)
{
    // Done before the Enter test, so the converted key is both compared and returned.
    if (context.form == EntryForm::InPatient)
        keyAscii = session::state().gKeyPress->AllUppers(keyAscii);
    // 13 is the Enter key; other keys go through without a look-up.
    if (keyAscii != 13)
        return keyAscii;
    // Compared as typed: " 0" is a code to look up, not the outside doctor.
    if (context.doctorIdText != QLatin1String("0")) {
        cmdDoctor_Click(context);
        return keyAscii;
    }
    // Opens the name box for typing: the look-up button is disabled, the name unlocked and
    // emptied, and focus requested for it.
    context.doctorButtonEnabled = false;
    context.doctorNameLocked = false;
    context.doctorName.clear();
    context.focusDoctorName = true;
    return keyAscii;
}

} // namespace requests
