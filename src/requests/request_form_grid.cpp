/*
 * Turns the charge grid's events into look-ups, row amounts and the total, for both kinds of form.
 * An edited code goes from CellEdited() to lookUpCell(), which picks the look-up by the row's
 * department, and on to lookUp(), where the work runs on the grid itself and on a copy of the
 * form's boxes. Apart from the gross box, the form is reached through the host callbacks. setUp()
 * has to come before shape(), which sizes the grid but writes no headers, lists or locks.
 */
#include "requests/request_form_grid.h"

#include "platform/ui/charge_grid.h"
#include "platform/ui/handler_guard.h"
#include "requests/exam_pricing.h"
#include "requests/in_patient_lookups.h"
#include "requests/item_lookups.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QHash>
#include <QLineEdit>

namespace requests {

using platform::Money;

namespace {

// A quantity that is no number counts as one.
Money quantityOf(const QString& text) { return Money::parse(text).value_or(Money::fromInt(1)); }

// Ends each entry of the pick lists given to setColumnList().
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Later events use the grid and the gross box, so both must outlive this object, as must whatever
// the host's callbacks refer to.
ChargeGridController::ChargeGridController(EntryForm kind, platform::ui::ChargeGrid& grid, QLineEdit& gross,
                                           ChargeGridHost host, QObject* parent)
    : QObject(parent), kind_(kind), grid_(grid), gross_(gross), host_(std::move(host))
{
    using platform::ui::ChargeGrid;
    connect(&grid_, &ChargeGrid::EnterCell, this, &ChargeGridController::EnterCell);
    connect(&grid_, &ChargeGrid::LookUp, this, &ChargeGridController::CellEdited);
    connect(&grid_, &ChargeGrid::CellChange, this, &ChargeGridController::CellChange);
    connect(&grid_, &ChargeGrid::KeyPress, this, &ChargeGridController::KeyPress);
}

void ChargeGridController::setUp()
{
    const bool in = kind_ == EntryForm::InPatient;
    auto& g = grid_;
    // The fixed header row is dropped first and set again once the columns are in place. The
    // result is header row 0 and one blank charge row 1, whatever size the last opening had.
    g.setFixedCols(1);
    g.setFixedRows(0);
    g.setCols(cols());
    if (in)
        g.setRows(1);
    g.Refresh();
    g.setFixedRows(1);
    g.setRows(2);
    g.Refresh();
    // A fresh grid starts on its first cell, whatever the last opening left.
    g.setRow(1);
    g.setCol(col::DeptId);

    // Nine columns for an in-patient and twelve for an out-patient, counting the fixed column 0. A
    // width of 0 keeps a column out of sight while its cells can still hold text.
    g.setColWidths(in ? QList<int>{400, 1000, 1000, 3000, 1500, 1000, 1500, 1500, 800}
                      : QList<int>{400, 1000, 1000, 3000, 1500, 1000, 1500, 1500, 1500, 100, 0, 0});
    const QStringList headers{QStringLiteral("Dept.ID"), QStringLiteral("Code"),   QStringLiteral("Description"),
                              QStringLiteral("Type"),    QStringLiteral("Quantity"), QStringLiteral("Amt/Item"),
                              QStringLiteral("Amount"),  QStringLiteral("Revenue")};
    // Column 0 is the fixed one, so the first header goes into column 1 and the eighth into column
    // 8.
    for (int c = 0; c < headers.size(); ++c)
        g.setTextMatrix(0, c + 1, headers[c]);

    // HS is put first by hand and left out of the query, so it heads the list exactly once, even
    // if the table does not mark it active.
    QString revenues = QStringLiteral("HS") + kCrLf;
    const auto rows = session::userConnection().query(
        QStringLiteral("SELECT RevenueID FROM Build_File..tbCoRevenueCode WHERE HSActive = 'Y' AND RevenueID <> 'HS' ORDER BY RevenueID"));
    for (int r = 0; r < rows.size(); ++r)
        revenues += rows[r].text(u"RevenueID") + kCrLf;
    g.setColumnList(col::DeptId, revenues);
    g.setColumnTyped(col::Code);
    g.setColumnList(col::Type, in ? QStringLiteral("STAT\r\nROUTINE\r\n") : QStringLiteral("STAT/BEDSIDE\r\nSTATION\r\n"));
    for (int c : {col::Quantity, col::Amount, col::AmtItem})
        g.setColumnNumeric(c);
    // Code and Quantity stay open in both forms, DeptId for out-patients alone. The lock on
    // AmtItem is just its starting state: EnterCell() decides it again for the row in hand.
    const QList<int> locks = in ? QList<int>{col::Description, col::DeptId, col::Type, col::Amount, col::Revenue, col::AmtItem}
                                : QList<int>{col::Description, col::Type, col::Amount, col::Revenue, col::AmtItem,
                                             col::ReaderCode, col::ReaderName, col::ReaderFee};
    for (int c : locks)
        g.LockColumn(c);

}

// Two rows more than the charges, one for the headers and one left blank at the end: 4 charges
// give 6 rows and stand in rows 1 to 4.
void ChargeGridController::shape(int chargeRows)
{
    grid_.setFixedCols(1);
    grid_.setFixedRows(1);
    grid_.setCols(cols());
    grid_.setRows(chargeRows + 2);
    grid_.Refresh();
}

QString ChargeGridController::cell(int row, int col) const { return grid_.TextMatrix(row, col); }

void ChargeGridController::setCell(int row, int col, const QString& text) { grid_.setTextMatrix(row, col, text); }

// The quantity must already be in its cell. At a rate of 250, a quantity of 3 gives an amount of
// 750, and a quantity that is no number gives 250.
void ChargeGridController::writeRate(int row, Money rate)
{
    setCell(row, col::AmtItem, rate.formatHash00());
    setCell(row, col::Amount, rate.times(quantityOf(cell(row, col::Quantity))).formatHash00());
}

Money ChargeGridController::amountTotal() const
{
    Money total;
    // Row 0 holds the headers. Adding up the cells afresh each time keeps the total right after
    // rows are changed or removed.
    for (int r = 1; r < grid_.Rows(); ++r)
        total += Money::fromText(cell(r, col::Amount));
    return total;
}

void ChargeGridController::showTotal() { gross_.setText(amountTotal().format0_00()); }

// ---- Grid events ----

void ChargeGridController::EnterCell()
{
    // The lock covers the whole column, so it is decided anew on each entry, from the code of the
    // row the cursor is on.
    if (grid_.Col() != col::AmtItem)
        return;
    // A price can be typed for anything but a fixed-rate exam; one that cannot be checked stays locked.
    bool fixedRate = true;
    platform::ui::guarded([&] { fixedRate = session::IsFixRateExam(cell(grid_.Row(), col::Code)); });
    if (fixedRate)
        grid_.LockColumn(col::AmtItem);
    else
        grid_.UnlockColumn(col::AmtItem);
}

void ChargeGridController::CellEdited()
{
    // A code taken back leaves no line behind: nothing of its look-up stays to be charged.
    if (grid_.Col() == col::Code && cell(grid_.Row(), col::Code).trimmed().isEmpty()) {
        clearLookedUp();
        return;
    }
    lookUpCell();
}

void ChargeGridController::clearLookedUp()
{
    // Noted before the line is taken back, as the cursor may stand on another row afterwards.
    const int row = grid_.Row();
    // A line whose code went is no line: it goes, so no empty code stands
    // between the lines to end the save before the lines below it.
    QList<int> lookedUp;
    // What a look-up fills starts at Description; DeptId and Code come before it and are not in
    // the list.
    for (int c = col::Description; c < cols(); ++c)
        lookedUp << c;
    // True means the row itself is gone. If row 2 of 3 goes, the host drops its entry 2, and the
    // entry of the old row 3 moves up along with its row.
    if (grid_.TakeBackLine(lookedUp))
        host_.lineRemoved(row);
    host_.codeLookedUp();
    showTotal();
}

// Serves an edited cell and the Enter key alike. It acts on the Code column, and on ReaderCode in
// an out-patient's HS row; elsewhere it does nothing.
void ChargeGridController::lookUpCell()
{
    const int row = grid_.Row();
    const QString deptID = cell(row, col::DeptId);
    if (grid_.Col() == col::Code) {
        const QString code = cell(row, col::Code);
        const LookUpChoice choice = lookUpFor(kind_, deptID);
        switch (choice.lookUp) {
        case LookUp::Exam: Search_Exam(code); break;
        case LookUp::ReaderFee: Search_ReaderFee(code); break;
        case LookUp::Drug: Search_Drug(code, choice.location); break;
        case LookUp::OtherRevenue: Search_OtherRevenue(code); break;
        }
        host_.codeLookedUp();
    } else if (kind_ == EntryForm::OutPatient && grid_.Col() == col::ReaderCode && deptID == QLatin1String("HS")) {
        Search_Reader(cell(row, col::ReaderCode));
    }
}

void ChargeGridController::CellChange()
{
    // While the host is saving, a changed amount leaves the shown total alone.
    if (grid_.Col() == col::Amount && !host_.saving())
        showTotal();
}

void ChargeGridController::KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    const int row = grid_.Row();
    switch (grid_.Col()) {
    // Enter on an empty code opens the code search's list.
    case col::Code:
    // Goes straight to lookUpCell(), since CellEdited() would treat an empty code as a line taken
    // back.
    case col::ReaderCode: lookUpCell(); break;
    case col::Quantity:
    case col::AmtItem: recomputeRowAmount(); break;
    case col::Amount:
        // A typed in-patient amount becomes the item price too; an out-patient's price stays as it
        // is.
        if (kind_ == EntryForm::InPatient)
            setCell(row, col::AmtItem, cell(row, col::Amount));
        break;
    default: break;
    }
    // Comes last, when the row's own figures are in place, and runs after Enter in any column.
    showTotal();
}

void ChargeGridController::recomputeRowAmount()
{
    const int row = grid_.Row();
    // A price that is no number counts as zero, while such a quantity counts as one. A price of
    // 120.50 with a quantity of 2 makes 241.
    const Money price = Money::parse(cell(row, col::AmtItem)).value_or(Money());
    Money amount = price.times(quantityOf(cell(row, col::Quantity)));
    setCell(row, col::Amount, amount.formatHash00());
    if (kind_ == EntryForm::InPatient) {
        grid_.setCol(col::Quantity);
        grid_.setCol(col::AmtItem);
    } else {
        grid_.setCol(host_.context().nurseCommunication ? col::DeptId : col::Amount);
    }
}

// ---- Look-ups ----

LookUpChoice lookUpFor(EntryForm form, const QString& deptID)
{
    if (deptID == QLatin1String("HS"))
        return {LookUp::Exam, {}};
    if (deptID == QLatin1String("MD"))
        return {LookUp::ReaderFee, {}};
    static const QHash<QString, QString> inPatient{{QStringLiteral("HR"), QStringLiteral("160")},
                                                   {QStringLiteral("HX"), QStringLiteral("159")}};
    static const QHash<QString, QString> outPatient{{QStringLiteral("HM"), QStringLiteral("198")},
                                                    {QStringLiteral("HP"), QStringLiteral("32")},
                                                    {QStringLiteral("HN"), QStringLiteral("197")}};
    // The same department can lead to different look-ups: HR on an in-patient form is a drug
    // search at location 160, but on an out-patient form it is not in the table and falls through
    // to OtherRevenue.
    const auto& drugs = form == EntryForm::InPatient ? inPatient : outPatient;
    if (const auto it = drugs.find(deptID); it != drugs.end())
        return {LookUp::Drug, *it};
    return {LookUp::OtherRevenue, {}};
}

LookUpFunctions standardLookUps()
{
    // Gives the free functions one common shape. The reader-fee entry is the one that takes no
    // code.
    LookUpFunctions f;
    f.exam = [](platform::ui::ChargeGrid& g, EntryContext& c, const QString& code) { requests::Search_Exam(g, c, code); };
    f.otherRevenue = [](platform::ui::ChargeGrid& g, EntryContext& c, const QString& code) { requests::Search_OtherRevenue(g, c, code); };
    f.readerFee = [](platform::ui::ChargeGrid& g, EntryContext& c) { FillDoctorFeeRow(g, c); };
    f.drug = [](platform::ui::ChargeGrid& g, EntryContext& c, const QString& code, const QString& location) {
        requests::Search_Drug(g, c, code, location);
    };
    f.reader = [](platform::ui::ChargeGrid& g, EntryContext& c, const QString& code) { Search_Reader(g, c, code); };
    return f;
}

// One table for the whole program, built on the first call. It is handed out by reference, so an
// entry replaced through it changes the look-ups of every controller.
LookUpFunctions& lookUpFunctions()
{
    static LookUpFunctions functions = standardLookUps();
    return functions;
}

// A look-up that fails says so; the form's boxes keep what they had.
bool ChargeGridController::lookUp(const std::function<void(EntryContext&)>& run)
{
    // The work changes this copy, and a failure throws the copy away. The grid is not copied:
    // cells written before the failure stay written.
    EntryContext c = host_.context();
    // The answer lets a caller stop after a failure, as the form does when it leaves its markup
    // timer off.
    if (!platform::ui::guarded([&] { run(c); }))
        return false;
    host_.apply(c);
    return true;
}

void ChargeGridController::Search_Exam(const QString& code)
{
    // The function is fetched from the table at each call, so a replaced entry takes effect at the
    // next look-up.
    lookUp([&](EntryContext& c) { lookUpFunctions().exam(grid_, c, code); });
}

void ChargeGridController::Search_OtherRevenue(const QString& code)
{
    lookUp([&](EntryContext& c) { lookUpFunctions().otherRevenue(grid_, c, code); });
}

// The doctor list opens whatever was typed.
void ChargeGridController::Search_ReaderFee(const QString&)
{
    lookUp([&](EntryContext& c) { lookUpFunctions().readerFee(grid_, c); });
}

void ChargeGridController::Search_Drug(const QString& code, const QString& location)
{
    // The location is the one lookUpFor() paired with the department, such as 198 for HM on an
    // out-patient form.
    lookUp([&](EntryContext& c) { lookUpFunctions().drug(grid_, c, code, location); });
}

void ChargeGridController::Search_Reader(const QString& code)
{
    // The code may be empty here, as Enter on an empty ReaderCode cell comes this way too.
    lookUp([&](EntryContext& c) { lookUpFunctions().reader(grid_, c, code); });
}

} // namespace requests
