/*
 * Turns the charged rows of a grid into the server calls of one charge slip. chargedLines cuts the
 * grid down to its charge, checkCharge tests those lines and answers one form type for each, and
 * writeCharge gives both lists to a ChargeWriter, which draws the numbers and writes line by line.
 * Form types are matched to lines by index, so both lists must describe the same rows in the same
 * order. The check and the writer share the parsing helpers, but the check throws ChargeRefused
 * and the writer DbError.
 */
#include "requests/charge_save.h"

#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/error.h"
#include "requests/cls_function.h"
#include "requests/cls_package.h"
#include "requests/ward_files.h"
#include "session/session.h"

#include <QDateTime>
#include <optional>

namespace requests {

using platform::Money;
using platform::db::Connection;
using platform::db::DbError;

namespace {

bool isExam(const ChargeLine& line) { return line.deptId == QLatin1String("HS"); }

// Rows of these departments post a stock card and a request item instead of a bill line. HM takes
// the drug location and revenue in writeLine; the other two share one pair.
bool isStock(const QString& deptId)
{
    return deptId == QLatin1String("HM") || deptId == QLatin1String("HP") || deptId == QLatin1String("HN");
}

// A cell that must hold a number; checkCharge refuses the save before it
// gets here, so a writer called without the check still fails at the row.
std::optional<Money> amountText(const ChargeLine& line) { return Money::parse(line.amount); }

std::optional<double> quantityText(const ChargeLine& line)
{
    bool ok = false;
    const double q = line.quantity.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(q) : std::nullopt;
}

QString amountRefusal(const ChargeLine& line)
{
    return QStringLiteral("Row %1: the amount \"%2\" is not a number.").arg(line.gridRow).arg(line.amount);
}

QString quantityRefusal(const ChargeLine& line)
{
    return QStringLiteral("Row %1: the quantity \"%2\" is not a number.").arg(line.gridRow).arg(line.quantity);
}

// The writer's form of the amount: a cell that is no number ends the save with the same text the
// check would have shown.
Money amountOf(const ChargeLine& line)
{
    const auto m = amountText(line);
    if (!m)
        throw DbError(amountRefusal(line));
    return *m;
}

double quantityOf(const ChargeLine& line)
{
    const auto q = quantityText(line);
    if (!q)
        throw DbError(quantityRefusal(line));
    return *q;
}

// The state of one save, meant for a single call of write. It keeps references to the connection,
// the header and the package, so these must outlive it.
class ChargeWriter {
public:
    // A late charge takes the account's patient type; otherwise the form decides between "I" and
    // "O". The doctor's name goes to the server only under the doctor ID "0"; with any other ID
    // outsideDoctor_ stays empty.
    ChargeWriter(Connection& c, const ChargeHeader& h, clsPackage& package)
        : c_(c), h_(h), package_(package), inPatient_(h.form == EntryForm::InPatient),
          type_(h.lateCharge ? h.patientType : inPatient_ ? QStringLiteral("I") : QStringLiteral("O")), doctor_(h.doctorId.trimmed()),
          outsideDoctor_(doctor_ == QLatin1String("0") ? h.doctorName : QString())
    {
    }

    QString write(const QList<ChargeLine>& lines, const QStringList& formTypes, const QString& previousSlip)
    {
        // Read once, so that the bill lines and ward entries of a save carry the same server time.
        time_ = c_.serverNow();
        timeText_ = platform::toMdyTime(time_);
        if (inPatient_ && h_.patientType == QLatin1String("I"))
            roomClass_ = sharedFunction().GetRoomClass(c_, h_.admission);
        slip_ = previousSlip;
        // With the counter at 4711 the slip becomes "C4711H", and for a late charge "C4711V". On
        // cash basis the counter is not touched and the previous slip stays.
        if (!h_.cashBasis) {
            const qint64 counter = c_.call(QStringLiteral("Cardio..sp_hrtgetrefnum")).first().integer(QStringLiteral("ChargeSlip"));
            c_.call(QStringLiteral("Cardio..sp_hrtincrefnum"));
            slip_ = QStringLiteral("C%1H").arg(counter);
        }
        // Late charges draw from request entry's counter under a letter of their own.
        if (!h_.cashBasis && h_.lateCharge)
            slip_.back() = QLatin1Char('V');
        // Without lines the save ends here, though a slip number has been drawn by now unless it
        // is on cash basis.
        if (lines.isEmpty())
            return slip_;
        // The numbers of every line are drawn at once, so the counter is
        // asked once a save, not once a line.
        const QVariantList count{int(lines.size())};
        // With three lines and a first number of 500, the lines take 500, 501 and 502. The call
        // that moves the counter gets the same count.
        const qint64 first = c_.call(QStringLiteral("Cardio..sp_hrtgetrequestnum"), count).first().integer(QStringLiteral("RequestNum"));
        c_.call(QStringLiteral("Cardio..sp_hrtincrequestnum"), count);
        // The lines' rows of one table reach the server as one statement.
        const platform::db::RowBatch batch(c_);
        // value(i) answers an empty form type where the list is shorter than the lines, instead of
        // reading past its end.
        for (qsizetype i = 0; i < lines.size(); ++i)
            writeLine(lines.at(i), formTypes.value(i), QString::number(first + i));
        return slip_;
    }

private:
    // One line as the calls need it: the trimmed code, the drawn number, and the amount and
    // quantity both as values and as text. The cells pointer leads into the caller's list, so a
    // Line must not outlive write.
    struct Line {
        const ChargeLine* cells;
        QString code, requestNum, formType, amountText, quantityText;
        Money amount;
        double quantity = 0;
        bool fee = false;
    };

    // Chooses the calls by department; a department with no branch of its own is billed under its
    // own letters. An amount or quantity that cannot be read throws before this line makes a call,
    // but the lines before it were already handled, so only the caller's rollback takes them back.
    void writeLine(const ChargeLine& cells, const QString& formType, const QString& requestNum)
    {
        Line l{&cells, cells.code.trimmed(), requestNum, formType, {}, {}, amountOf(cells), quantityOf(cells), false};
        l.amountText = decimalText(l.amount);
        l.quantityText = decimalText(l.quantity);
        // The in-patient grid says a fee by its revenue, the out-patient grid by its Dept.ID.
        l.fee = (inPatient_ ? cells.revenue : cells.deptId) == QLatin1String("MD");

        const QString& dept = cells.deptId;
        if (isExam(cells))
            writeExam(l);
        else if (dept == QLatin1String("MD")) {
            bill(l, QStringLiteral("MD"), QStringLiteral("HS"));
            request(l, slip_, l.requestNum);
        } else if (dept == QLatin1String("HK")) {
            request(l, slip_, l.requestNum);
            bill(l, QStringLiteral("HK"), QStringLiteral("HS"));
            // A late charge bills the package at its price only; its exams were not done under this slip.
            if (!h_.lateCharge) {
                package_.setHospNum(h_.hospNum.trimmed());
                package_.setIdNum(h_.idNum.trimmed());
                package_.setOutsideDoctor(h_.doctorName);
                package_.setDoctorCode(h_.doctorId);
                package_.setPatientName(platform::personName(h_.lastName, h_.firstName, h_.middleName));
                package_.setRoomID(h_.room);
                package_.Save_ChargePackage(c_, type_, slip_, l.requestNum, cells.code);
            }
        } else if (isStock(dept)) {
            const bool drug = dept == QLatin1String("HM");
            // An out-patient HM row posts to 198 with revenue PH; an in-patient HN row posts to
            // 159 with CS.
            const QString location = inPatient_ ? (drug ? QStringLiteral("160") : QStringLiteral("159"))
                                                : (drug ? QStringLiteral("198") : QStringLiteral("197"));
            const QString stockRevenue = drug ? QStringLiteral("PH") : QStringLiteral("CS");
            auto& f = sharedFunction();
            // The stock card carries the amount and the revenue, and no bill call follows. It
            // refuses a connection other than the session's own, so a charge with stock rows has
            // to be saved on that one.
            f.Save_StockPharmaCSRItem(c_, h_.hospNum.trimmed(), h_.idNum.trimmed(), cells.code, slip_, l.quantity, l.amount,
                                      h_.employeeCode, location, h_.room.trimmed(), l.requestNum, stockRevenue);
            // Stamped by the workstation's clock, as the stock card is, while bill lines carry the
            // server's time.
            f.SaveRequestItems(c_, l.requestNum, h_.hospNum.trimmed(), h_.idNum.trimmed(),
                               platform::toMdyTime(QDateTime::currentDateTime()), cells.code, l.quantity, l.amount, slip_,
                               h_.employeeCode, doctor_, h_.room.trimmed(), location, QStringLiteral("HS"));
            request(l, slip_, l.requestNum);
        } else {
            bill(l, dept, QStringLiteral("HS"));
            request(l, slip_, l.requestNum);
        }
        // Whatever a save bills from a paid receipt is charged once: the receipt leaves Cash Link.
        if (h_.cashBasis && !isExam(cells))
            markPaidLineCharged(l);
    }

    // Runs once for each cash line: writeExam calls it for exams and writeLine for the other rows.
    // The two forms pass different argument lists, the in-patient one with the row's own revenue
    // and the out-patient one with a fixed HS.
    void markPaidLineCharged(const Line& l)
    {
        if (inPatient_)
            c_.call(QStringLiteral("Cardio..sp_updatecash"), {h_.cashOrNum, l.code, l.cells->revenue, QString()});
        else
            c_.call(QStringLiteral("Cardio..sp_updatecash"), {h_.cashOrNum, l.code, QStringLiteral("HS"), QString(), QString()});
    }

    // Files the request row first, then the ward entry, and then either marks the receipt or bills
    // the exam.
    void writeExam(const Line& l)
    {
        const ChargeLine& cells = *l.cells;
        // Looked up by grid row, not by position among the lines. A row beyond the list gives an
        // empty number and so counts as having no ward request.
        const QString wardRequest = h_.nurseRequestNums.value(cells.gridRow);
        // A row the clerk added below the ward's rows has no ward request: it is filed as a plain charge.
        const bool ward = h_.nurseCommunication && !h_.cashBasis && !wardRequest.isEmpty();
        // On cash basis the receipt number stands in for the slip and the ward slot stays empty.
        // Otherwise the slot holds the ward's own request number, or this line's number where the
        // ward made none.
        if (h_.cashBasis)
            request(l, h_.cashOrNum, QString());
        else
            request(l, slip_, ward ? wardRequest : l.requestNum);

        // The in-patient form files only the department's own exams with the wards.
        const bool filed = !inPatient_ || cells.revenue == QLatin1String("HS") || cells.revenue == QLatin1String("EL");
        // Late charges are not filed with the wards, and cash exams are filed from the in-patient
        // form only. An in-patient exam with revenue MD is left out, while an out-patient exam on
        // a charge slip is filed whatever its revenue.
        if (filed && !h_.lateCharge && !(h_.cashBasis && !inPatient_)) {
            WardCharge w{type_,   h_.hospNum, h_.admission, h_.idNum,      l.code,        cells.description.trimmed(),
                         l.amount, l.quantity, l.requestNum, wardRequest, h_.cashBasis ? QString() : slip_,
                         h_.employeeCode, time_};
            if (ward)
                MarkWardRequestCharged(c_, w);
            else
                AddWardLogBookLine(c_, w);
        }

        // A paid exam ends here: its receipt is marked and no bill line is added, neither for the
        // exam nor for a reader.
        if (h_.cashBasis) {
            markPaidLineCharged(l);
            return;
        }
        // An in-patient exam under a revenue other than HS and EL is billed as MD for department
        // HS. The exam's own bill leaves the department empty.
        if (!inPatient_ || cells.revenue == QLatin1String("HS") || cells.revenue == QLatin1String("EL"))
            bill(l, inPatient_ ? cells.revenue : QStringLiteral("HS"), QString());
        else
            bill(l, QStringLiteral("MD"), QStringLiteral("HS"));
        // A reader entered on an out-patient exam is billed as his fee right after the exam.
        if (!inPatient_ && !cells.readerCode.trimmed().isEmpty()) {
            // The copy keeps the exam's request number and quantity. The amount's text has to
            // change along with the amount, because bill sends the text.
            Line fee = l;
            fee.code = cells.readerCode.trimmed();
            fee.amount = Money::fromText(cells.readerFee);
            fee.amountText = decimalText(fee.amount);
            bill(fee, QStringLiteral("MD"), QStringLiteral("HS"));
        }
    }

    // Adds the request master row, with a reader's fee where one applies. In-patient exams get the
    // fee from the room's class and send no reader code; out-patient exams take both from the
    // grid. Every other row sends a fee of "0".
    void request(const Line& l, const QString& slip, const QString& wardSlot)
    {
        const ChargeLine& cells = *l.cells;
        QString readerCode;
        QString readerFee = QStringLiteral("0");
        if (inPatient_) {
            // Only the rooms of classes A to E carry a reader's fee.
            static const QStringList feeClasses = {"A", "B", "C", "D", "E"};
            // The class is tested first because ReaderRate answers an unknown class with the class
            // A fee. roomClass_ is empty when the patient type is not "I", so such a patient gets
            // no fee.
            if (isExam(cells) && feeClasses.contains(roomClass_))
                readerFee = decimalText(sharedFunction().ReaderRate(c_, QStringLiteral("HS"), l.code, roomClass_));
        } else if (isExam(cells) && !cells.readerCode.trimmed().isEmpty()) {
            readerCode = cells.readerCode.trimmed();
            readerFee = decimalText(Money::fromText(cells.readerFee));
        }
        c_.call(QStringLiteral("Cardio..sp_hrtaddrequest"),
                {h_.hospNum.trimmed(), h_.idNum.trimmed(), l.requestNum, l.code, l.amountText, doctor_, type_, slip,
                 h_.employeeCode, wardSlot, l.formType, l.quantityText, l.fee ? QStringLiteral("1") : QStringLiteral("0"),
                 readerCode, readerFee, outsideDoctor_, inPatient_ || h_.lateCharge ? QString() : QStringLiteral("OPD"), QString(), QString(),
                 cells.deptId, QStringLiteral("N")});
    }

    // Adds one bill line under the slip and the shared time. The arguments go by position, and the
    // fee flag is sent as "P" or "D" here but as "1" or "0" in request.
    void bill(const Line& l, const QString& revenue, const QString& department)
    {
        c_.call(QStringLiteral("Cardio..sp_addbill"),
                {type_, h_.idNum, timeText_, slip_, l.code, l.amountText, revenue, h_.employeeCode, l.quantityText, department,
                 l.fee ? QStringLiteral("P") : QStringLiteral("D"), doctor_, outsideDoctor_, QString(), l.requestNum});
    }

    Connection& c_;
    const ChargeHeader& h_;
    clsPackage& package_;
    // The order of these members matters: they are initialised as declared, type_ reads
    // inPatient_, and outsideDoctor_ reads doctor_.
    const bool inPatient_;
    const QString type_;
    const QString doctor_;
    const QString outsideDoctor_;
    QDateTime time_;
    QString timeText_;
    QString roomClass_;
    QString slip_;
};

} // namespace

// Rows with the codes A, B, blank and C give A and B; C is not charged. A code of spaces counts as
// blank.
QList<ChargeLine> chargedLines(const QList<ChargeLine>& gridRows)
{
    QList<ChargeLine> lines;
    // The first row without a code ends the charge.
    for (const auto& row : gridRows) {
        if (row.code.trimmed().isEmpty())
            break;
        lines << row;
    }
    return lines;
}

// Stops at the first line that fails, so the clerk sees one refusal at a time. The session's code
// search must be set before this is called.
QStringList checkCharge(const QList<ChargeLine>& lines)
{
    if (lines.isEmpty())
        throw ChargeRefused(QStringLiteral("Nothing to save."));
    auto& search = *session::state().gCodeSearch;
    const hospital::ExactLookups exact(search);
    QStringList formTypes;
    // Lives outside the loop, so a row that is no exam repeats the form type of the last exam
    // above it, and is empty before the first exam.
    QString held;
    for (const auto& line : lines) {
        const QString code = line.code.trimmed();
        // Text that is no number is refused here and a negative quantity just below; zero passes.
        const auto quantity = quantityText(line);
        if (!quantity)
            throw ChargeRefused(quantityRefusal(line));
        // A credit goes through the cancellation of the charge and its rights, never through entry.
        if (*quantity < 0)
            throw ChargeRefused(QStringLiteral("Row %1: the quantity of %2 is below zero. A charge is taken back by its "
                                               "cancellation.")
                                    .arg(line.gridRow)
                                    .arg(code));
        if (isExam(line)) {
            search.SearchMode = true;
            if (!search.SearchListing(code, hospital::clsTalvo::HSExam))
                throw ChargeRefused(QStringLiteral("Row %1: the exam %2 is not in the exam catalogue. Have it added to the "
                                                   "catalogue, or enter a code it knows, then save again.")
                                        .arg(line.gridRow)
                                        .arg(code));
            held = search.HSExamRecord.FormType;
            // An exam without a rate for the room's class stays unpriced, whatever the
            // quantity or the markup later wrote into its amount.
            const auto amount = amountText(line);
            // Blank and "0.00" are refused as having no price. Text such as "abc" passes this test
            // and is refused below as no number. Rows that are no exam may have a zero amount.
            if (line.amount.trimmed().isEmpty() || (amount && amount->isZero()))
                throw ChargeRefused(QStringLiteral("Row %1: the exam %2 has no price.").arg(line.gridRow).arg(code));
        }
        if (!amountText(line))
            throw ChargeRefused(amountRefusal(line));
        formTypes << held;
    }
    return formTypes;
}

// Each save gets a new writer, so no slip, time or room class carries over from the save before.
QString writeCharge(Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines, const QStringList& formTypes,
                    clsPackage& package, const QString& previousSlip)
{
    return ChargeWriter(c, header, package).write(lines, formTypes, previousSlip);
}

} // namespace requests
