#pragma once
// Which result form a request opens, and the one call every opener of a
// request's result form makes.
//
// A request's form letter and, for a few letters, the client choose the form
// by name in ResultForms; the chosen form then opens by openResultForm. A form
// that is not built (not registered) opens the no-form notice ("frmExit",
// caption "Message", "No form available!") in its place, exactly as a letter
// whose client test fails does.
#include "results/framework/result_form_interface.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace results {

// The same letters mean different things in different places: "A" is the
// 2-D echo as a request's form letter and the package echo inside a package.
// Each place reads its letters as its own type, so that one never passes for
// another; a letter is compared exactly as it is made (case and blanks count).
template <class Space>
class Letter {
public:
    explicit Letter(QString text) : text_(std::move(text)) {}
    const QString& text() const { return text_; }
    bool operator==(const Letter&) const = default;

private:
    QString text_;
};

struct ResultLetterSpace;
struct PackageLetterSpace;
// A request's form letter (the catalogue's, copied into the request master row).
using ResultLetter = Letter<ResultLetterSpace>;
// An exam's form letter inside a package, as the package picker lists it.
using PackageLetter = Letter<PackageLetterSpace>;

// What a letter leads to.
enum class Target {
    Form,         // the named result form
    EchoChoice,   // the adult or pediatric echo form, as the user chooses
    FreeText,     // the free-text result form, opened its own way
    NothingChosen,// the letter's client tests all failed: the no-form notice
    NotInTable,   // no letter matched: a package opens its picker, else "No form available for this result."
};

struct Choice {
    Target target = Target::NotInTable;
    QString form; // for Target::Form
    bool operator==(const Choice&) const = default;
};

// A row of a letter table; an empty client matches every client.
struct DispatchRow {
    const char* letter;
    const char* client;
    Target target;
    const char* form;
};

// The tables, in the order they are walked.
std::span<const DispatchRow> resultDispatchTable();
std::span<const DispatchRow> packageDispatchTable();

// The first row of the letter (within it the first matching client) decides.
Choice chooseResultForm(const ResultLetter& letter, const QString& client);
Choice choosePackageForm(const PackageLetter& letter);

// How an opening ended; by then every window it showed has closed again.
enum class Dispatched {
    Form,         // the chosen result form (or the package picker) was shown
    Notice,       // the no-form notice was shown
    FreeText,     // the free-text result form was shown
    NotAvailable, // "No form available for this result." was shown
    NoData,       // "No data found." was shown: the request no longer waits
};

struct DispatchRequest {
    ResultLetter letter;
    // The worklist trims the stored letter; the result inquiry takes it as stored.
    bool trimLetter = true;
    // The form's members: ShowRecord and the three numbers, as the opener has them.
    Opening opening;
    // The request's exam code, which a package request's picker lists.
    QString examId;
    // "D" at ZUNA: asks the user (the echo format pop-up) and answers the
    // chosen echo form's name, or nothing when the user dismissed the choice.
    std::function<std::optional<QString>()> chooseEchoForm;
};

// Opens a result form by the opening protocol, or the no-form notice when
// there is none (its form is not built): a new instance, which goes once it
// has closed, or a form's shared instance.
Dispatched openOrNotice(std::unique_ptr<ResultFormInterface> form, const Opening& opening);
Dispatched openSharedOrNotice(ResultFormInterface* form, const Opening& opening);
// The free-text result form for the request, opened its own way: "frmEntry"
// in session::windows(), void(const QString& requestNumber, bool showRecord),
// always with ShowRecord False; the no-form notice when it is not built.
Dispatched openFreeText(const QString& requestNum);

// Opens the result form of a request: the letter's form, or at a letter
// outside the table the package picker ("frmExamPackages", PatExamID = the
// trimmed examId) for a package request; at "R" the free-text form. The
// client is the session's.
Dispatched openResultFormFor(const DispatchRequest& request);

// The worklist's Process: a new result for the request, which must still be
// waiting (status "X"), else "No data found."; the numbers go to the form as
// the worklist shows them.
Dispatched openNewResult(const QString& hospNum, const QString& idNum, const QString& requestNum,
                         const std::function<std::optional<QString>()>& chooseEchoForm);

} // namespace results
