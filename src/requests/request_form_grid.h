#pragma once
// The charge grid of a charge-entry form, apart from the window it sits in:
// its set-up and shape, its four events, the column locks, the look-up a
// typed code runs by its Dept.ID and the gross total. The form lends it the
// look-ups' view of its boxes and takes back what they write.
#include "platform/core/money.h"
#include "requests/entry_context.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace platform::ui {
class ChargeGrid;
}

namespace requests {

// What the form around a charge grid lends it.
struct ChargeGridHost {
    // The look-ups' view of the form, read just before each look-up.
    std::function<EntryContext()> context;
    // What a look-up that ran through writes back to the form.
    std::function<void(const EntryContext&)> apply;
    // After each typed code's look-up, whatever its outcome.
    std::function<void()> codeLookedUp;
    // True while a save walks through the grid: no total on a cell move then.
    std::function<bool()> saving;
    // After a line was taken out of the grid, the rows below moving up.
    std::function<void(int row)> lineRemoved;
};

class ChargeGridController : public QObject {
    Q_OBJECT
public:
    // Connects the grid's events; `gross` shows the total.
    ChargeGridController(EntryForm kind, platform::ui::ChargeGrid& grid, QLineEdit& gross, ChargeGridHost host,
                         QObject* parent);

    platform::ui::ChargeGrid& grid() const { return grid_; }
    int cols() const { return kind_ == EntryForm::InPatient ? 9 : 12; }

    // A fresh grid: columns, captions, the Dept.ID and Type lists, the numeric
    // columns and the locked ones, the cursor on the first cell.
    void setUp();
    // One fixed row and column, n charge rows and the entry row.
    void shape(int chargeRows);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    // The exam's catalogue rate into a row: Amt/Item the rate, Amount the
    // rate for the row's quantity.
    void writeRate(int row, platform::Money rate);
    // The sum of the Amount column over the charge rows and the entry row.
    platform::Money amountTotal() const;
    void showTotal();

    // ---- Grid events ----
    void EnterCell();
    // The typing of a cell ended with a changed text: its look-up runs, or,
    // for a code taken back, its line goes.
    void CellEdited();
    void CellChange();
    void KeyPress(int keyAscii);

    // The look-ups of a typed code, chosen by the row's Dept.ID; each hands
    // the grid's current row and the form's context to the look-up functions.
    void Search_Exam(const QString& code);
    void Search_OtherRevenue(const QString& code);
    void Search_ReaderFee(const QString& code);
    void Search_Drug(const QString& code, const QString& location);
    // The reader of an out-patient exam row.
    void Search_Reader(const QString& code);

    // Runs `run` over the form's context under the handler guard; True when
    // it ran through and its answers are back in the form.
    bool lookUp(const std::function<void(EntryContext&)>& run);

private:
    // The look-up of the current cell, by its column and the row's Dept.ID.
    void lookUpCell();
    // Takes the current row out, or empties what the look-ups wrote into the
    // entry row, and shows the total without it.
    void clearLookedUp();
    void recomputeRowAmount();

    EntryForm kind_;
    platform::ui::ChargeGrid& grid_;
    QLineEdit& gross_;
    ChargeGridHost host_;
};

// The look-up a Dept.ID chooses on each form, with the stock location of a
// drug or supply list.
enum class LookUp { Exam, ReaderFee, Drug, OtherRevenue };
struct LookUpChoice {
    LookUp lookUp = LookUp::OtherRevenue;
    QString location;
    bool operator==(const LookUpChoice&) const = default;
};
LookUpChoice lookUpFor(EntryForm form, const QString& deptID);

// The functions the forms' look-ups call; tests put scripted ones in their place.
struct LookUpFunctions {
    std::function<void(platform::ui::ChargeGrid&, EntryContext&, const QString&)> exam;
    std::function<void(platform::ui::ChargeGrid&, EntryContext&, const QString&)> otherRevenue;
    std::function<void(platform::ui::ChargeGrid&, EntryContext&)> readerFee;
    std::function<void(platform::ui::ChargeGrid&, EntryContext&, const QString&, const QString&)> drug;
    std::function<void(platform::ui::ChargeGrid&, EntryContext&, const QString&)> reader;
};
LookUpFunctions& lookUpFunctions();
LookUpFunctions standardLookUps();

} // namespace requests
