/*
 * Turns a typed exam code into a filled and priced grid row. Search_Exam drives it: it runs the
 * code search, writes the row's texts, raises the already-charged warning, and then asks one of
 * three rate functions for the price, depending on the form and the late-charge flag. The rate
 * functions touch neither grid nor session; the HMO check and the room class reach them as
 * callbacks, so a look-up runs only when a rule needs its answer. A rate without a value ends in
 * emptied price cells and a message instead of an amount.
 */
#include "requests/exam_pricing.h"

#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "requests/in_patient_lookups.h"
#include "requests/item_lookups.h"
#include "results/framework/cls_log_book.h"
#include "session/session.h"

namespace requests {

namespace {

using platform::ui::ChargeGrid;

const QString kMessage = QStringLiteral("Message");

// The letter is the index into the rates: "C" gives 'C' - 'A' = 2, which is RateC. The size test
// comes first so that an empty class never reaches roomClass[0], and it also turns away longer
// texts. Matching is case-sensitive. Callers may pass only letters from A to H, because the array
// has eight entries.
std::optional<Money> rateOfClass(const hospital::HSExamEntry& e, const QString& roomClass, QStringView letters)
{
    if (roomClass.size() != 1 || !letters.contains(roomClass[0]))
        return std::nullopt;
    const Money rates[] = {e.RateA, e.RateB, e.RateC, e.RateD, e.RateE, e.RateF, e.RateG, e.RateH};
    return rates[roomClass[0].unicode() - 'A'];
}

// Unit price and line amount are the same figure because Search_Exam has just set the quantity to
// 1. The cells belong to the grid's current row, so the grid must still stand on the exam's row
// when this runs.
void writePrice(ChargeGrid& grid, Money price)
{
    grid.setTextMatrix(grid.Row(), col::Amount, price.formatHash00());
    grid.setTextMatrix(grid.Row(), col::AmtItem, price.formatHash00());
}

// An in-patient exam whose room class has no rate is not charged at a made-up
// price: its price cells are emptied and the clerk is told why.
void refuseUnpriced(ChargeGrid& grid, const QString& roomClass)
{
    grid.setTextMatrix(grid.Row(), col::Amount, QString());
    grid.setTextMatrix(grid.Row(), col::AmtItem, QString());
    platform::ui::msgBox(roomClass.isEmpty() ? QStringLiteral("This exam has no rate: the patient's room has no room class.")
                                             : QStringLiteral("This exam has no rate for room class \"%1\".").arg(roomClass),
                         platform::ui::vbInformation, kMessage);
}

} // namespace

Money entrySurcharge(Money rate, bool bedSide, bool holiday)
{
    // With a rate of 200, both boxes give 200 + 300 = 500 and one box gives 200 + 100 = 300. The
    // test for both has to come first, since the test for either is true then as well.
    if (bedSide && holiday)
        return rate + rate.times(Money::fromUnits(15000));
    if (bedSide || holiday)
        return rate + rate.dividedBy(2);
    return rate;
}

std::optional<Money> inPatientExamRate(const hospital::HSExamEntry& exam, const QString& patientType, bool hmoHospital,
                                       const std::function<bool()>& isHmoPatient, const std::function<QString()>& roomClass,
                                       bool bedSide, bool holiday)
{
    // The order of the tests decides the price. Any type other than "I" takes the Outpatient rate,
    // still with the surcharge. In an HMO hospital an HMO patient takes RateH with no surcharge,
    // and the room class is never asked for.
    if (patientType != QLatin1String("I"))
        return entrySurcharge(exam.Outpatient, bedSide, holiday);
    if (hmoHospital && isHmoPatient())
        return exam.RateH;
    const QString cls = roomClass();
    if (hmoHospital) {
        if (const auto rate = rateOfClass(exam, cls, u"ABCDEFG"))
            return entrySurcharge(*rate, bedSide, holiday);
        return std::nullopt;
    }
    // Outside an HMO hospital class "F" takes its rate without the surcharge, while the HMO branch
    // above adds the surcharge to "F" too. That is why it is tested apart from "ABCDE". Class "G"
    // has a rate only in the HMO branch; here it ends without a value.
    if (cls == QLatin1String("F"))
        return exam.RateF;
    if (const auto rate = rateOfClass(exam, cls, u"ABCDE"))
        return entrySurcharge(*rate, bedSide, holiday);
    return std::nullopt;
}

Money outPatientExamRate(const hospital::HSExamEntry& exam, bool portable, const QString& clientName,
                         const std::function<bool()>& isHmoPatient)
{
    // Portable wins over the client rules: a RateA of 300 becomes 800 whoever the client is. In
    // the two tests below the client name stands before the HMO check, so other clients never
    // cause that look-up.
    if (portable)
        return exam.RateA + Money::fromInt(500);
    if (clientName == QLatin1String("GALV") && !isHmoPatient())
        return exam.RateB;
    if (clientName == QLatin1String("ZUNA") && isHmoPatient())
        return exam.RateH;
    return exam.RateA;
}

Money receivableExamRate(const hospital::HSExamEntry& exam, bool portable, const std::function<bool()>& isHmoPatient)
{
    if (portable)
        return exam.RateA + Money::fromInt(500);
    return isHmoPatient() ? exam.RateB : exam.RateA;
}

void Search_Exam(ChargeGrid& grid, EntryContext& context, const QString& code)
{
    auto& s = session::state();
    const bool inPatient = context.form == EntryForm::InPatient;
    // Only the out-patient form treats this code as a reader's fee; on the in-patient form it goes
    // through the exam search like any other code.
    if (!inPatient && (code == QLatin1String("MD") || code == QLatin1String("md"))) {
        FillDoctorFeeRow(grid, context, false);
        return;
    }

    auto& search = *s.gCodeSearch;
    search.SearchMode = true;
    // A cancelled search leaves the row as it was, without a message. An unknown code is reported,
    // and the out-patient cursor goes back to the first entry column.
    if (!search.SearchListing(code, hospital::clsTalvo::HSExam)) {
        if (!search.Cancelled) {
            platform::ui::msgBox(QStringLiteral("Item Code does not exist."), platform::ui::vbOKOnly, kMessage);
            if (!inPatient)
                grid.setCol(col::DeptId);
        }
        return;
    }
    const hospital::HSExamEntry exam = search.HSExamRecord;
    const int row = grid.Row();
    grid.setTextMatrix(row, col::Code, exam.ResultCode);
    grid.setTextMatrix(row, col::Description, exam.HSExam);
    grid.setTextMatrix(row, col::Type, inPatient ? QStringLiteral("ROUTINE") : QStringLiteral("STATION"));
    // The quantity goes where it belongs: a "1" in Amount would bill an
    // exam without a rate at 1.00.
    grid.setTextMatrix(row, col::Quantity, QStringLiteral("1"));
    if (!inPatient)
        grid.setCol(col::Type);

    // In-patients always get the warning; out-patients are spared it when the receipt text starts
    // with "OR".
    if (inPatient || !context.orNoText.startsWith(QLatin1String("OR")))
        results::sharedLogBook().WarningAlreadyCharge(context.idNumText, QStringLiteral("HS"), exam.ResultCode, exam.HSExam);

    const auto isHmoPatient = [&] { return Check_IfHMO(context.idNumText); };
    std::optional<Money> price;
    QString roomClass;
    // Keeps the class it fetched so that refuseUnpriced can name it. inPatientExamRate returns no
    // value only after calling this, so the message never speaks of a class that was not looked
    // up.
    const auto admissionRoomClass = [&] { return roomClass = sharedFunction().GetRoomClass(*s.gConnection, context.patIdNum); };
    if (inPatient)
        price = inPatientExamRate(exam, context.patientType, s.gIsHMO, isHmoPatient, admissionRoomClass, context.chkBedSide,
                                  context.chkHoliday);
    else if (context.lateCharge)
        price = receivableExamRate(exam, context.chkPortable, isHmoPatient);
    else
        price = outPatientExamRate(exam, context.chkPortable, s.gClientName, isHmoPatient);
    // Runs after the other rules because it replaces their result, surcharge included. It also
    // gives a price to an exam that had none, so such a row is not refused.
    if (s.gIsVarsenne && isVarsennePatient(context.form, context.idNumText.trimmed()))
        price = exam.RateF;
    if (price)
        writePrice(grid, *price);
    else
        refuseUnpriced(grid, roomClass);

    grid.setTextMatrix(row, col::Revenue, QStringLiteral("HS"));
    grid.setCol(inPatient ? col::Description : col::Type);
}

} // namespace requests
