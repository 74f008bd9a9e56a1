/*
 * Turns a request's form letter into an opened window. Two constant tables map letters to targets,
 * and walk searches them for both choose functions. openNewResult reads the letter from the
 * waiting request and hands it to openResultFormFor, which chooses a target and opens it through
 * openOrNotice or openFreeText. A letter outside the table is checked for an exam package before
 * the user is told that no form is available. The returned Dispatched value tells the caller which
 * of these endings took place.
 */
#include "results/framework/result_dispatch.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace results {

namespace {

// Row order matters within a letter: a row with an empty client matches everyone, so a client's
// own row placed after it would never be reached. Rows whose target is not Form leave the name
// empty, because the dispatch does not read it for them.
constexpr DispatchRow kResultRows[] = {
    {"A", "NORBA", Target::Form, "frm2dEcho"},
    {"A", "PERAN", Target::Form, "frm_2dEcho"},
    {"B", "", Target::Form, "frmVenousLower"},
    {"C", "", Target::Form, "frmEchoCardio"},
    {"D", "ZUNA", Target::EchoChoice, ""},
    {"D", "NORBA", Target::Form, "frmECG"},
    {"E", "NORBA", Target::Form, "frmTreadmillExam"},
    {"E", "PERAN", Target::Form, "frmCardiography"},
    {"F", "", Target::Form, "frmAnkle"},
    {"G", "KELD", Target::Form, "frmECG_KELD"},
    {"G", "NORBA", Target::Form, "frm24HourBP"},
    {"H", "", Target::Form, "frmCombined"},
    {"I", "", Target::Form, "frmAddECG"},
    {"J", "", Target::Form, "frmArterialDuplexLower"},
    {"K", "", Target::Form, "frmCarotidDuplex"},
    {"L", "", Target::Form, "frmEchoCardio"},
    {"M", "", Target::Form, "frmRenalArtery"},
    {"N", "", Target::Form, "frmDobuStressEcho"},
    {"S", "", Target::Form, "frmTreadmillStressEcho"},
    {"P", "", Target::Form, "frmTreadMill"},
    {"O", "", Target::Form, "frmECG_ZUNA"},
    {"T", "", Target::Form, "frmVenousCompression"},
    {"U", "", Target::Form, "frmVenousDuplexUpper"},
    {"V", "", Target::Form, "frmVenousDuplexLower"},
    {"R", "", Target::FreeText, ""},
};

// Every client here is empty, so the letter alone decides and a second row for the same letter
// would never be reached. Two letters may share a form, as C and F do.
constexpr DispatchRow kPackageRows[] = {
    {"A", "", Target::Form, "frmAdd2DEcho"},
    {"B", "", Target::Form, "frmAbdominalAorta"},
    {"C", "", Target::Form, "frmCerebro"},
    {"D", "", Target::Form, "frmArterialLowerGLV"},
    {"E", "", Target::Form, "frmArterialUpper"},
    {"F", "", Target::Form, "frmCerebro"},
    {"G", "", Target::Form, "frmAdd2DEcho"},
    {"J", "", Target::Form, "frmAddHemodynamic"},
    {"K", "", Target::Form, "frmAddVenousUpper"},
    {"L", "", Target::Form, "frmAddVenousLower"},
    {"M", "", Target::Form, "frmTranscranialScan"},
    {"N", "", Target::Form, "frmDobuStress"},
    {"T", "", Target::Form, "frmTreadMill"},
    {"R", "", Target::FreeText, ""},
};

// Returns at the first row where letter and client both fit. In the result table "D" for NORBA
// passes over the ZUNA row and gives frmECG; "D" for PERAN fits no client and gives NothingChosen;
// "X" fits no letter and gives NotInTable.
Choice walk(std::span<const DispatchRow> rows, const QString& letter, const QString& client)
{
    bool letterMatched = false;
    for (const DispatchRow& row : rows) {
        if (letter != QLatin1String(row.letter))
            continue;
        // Set before the client test, so that a letter known only for other clients ends in the
        // notice and does not go on to the package check.
        letterMatched = true;
        if (*row.client == '\0' || client == QLatin1String(row.client))
            return {row.target, QString::fromLatin1(row.form)};
    }
    return {letterMatched ? Target::NothingChosen : Target::NotInTable, QString()};
}

// Shown in place of a result form when none was chosen or the chosen one is
// not built; it takes the opening's members and ignores them.
class frmExit : public QDialog, public ResultFormInterface {
public:
    frmExit()
    {
        setObjectName(QStringLiteral("frmExit"));
        setWindowTitle(QStringLiteral("Message"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("No form available!"), this);
        label->setObjectName(QStringLiteral("Label1"));
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        QPushButton* ok = platform::ui::namedButton(this, "cmd1", QStringLiteral("OK"));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(ok, 0, Qt::AlignCenter);
    }
    void setShowRecord(bool) override {}
    bool ShowRecord() const override { return false; }
    void setPatHospNum(const QString&) override {}
    void setPatIdNum(const QString&) override {}
    void setPatRequestNum(const QString&) override {}
    QWidget& window() override { return *this; }
};

} // namespace

Dispatched openOrNotice(std::unique_ptr<ResultFormInterface> form, const Opening& opening)
{
    // Taken before the pointer is replaced: afterwards form is set in both cases and could no
    // longer tell a real form from the notice.
    const bool built = form != nullptr;
    if (!built)
        form = std::make_unique<frmExit>();
    openResultForm(*form, opening);
    if (form->MDIChild())
        form.release(); // a child window goes when it is closed
    return built ? Dispatched::Form : Dispatched::Notice;
}

// The caller keeps ownership of the shared instance; nothing here deletes it, so it can be opened
// again.
Dispatched openSharedOrNotice(ResultFormInterface* form, const Opening& opening)
{
    if (!form)
        return openOrNotice(nullptr, opening);
    openResultForm(*form, opening);
    return Dispatched::Form;
}

Dispatched openFreeText(const QString& requestNum)
{
    const auto open = session::windows().find<void(const QString&, bool)>(QStringLiteral("frmEntry"));
    // An empty opening is enough, since the notice ignores every member it is given.
    if (!open)
        return openOrNotice(nullptr, {});
    open(requestNum, false);
    return Dispatched::FreeText;
}

std::span<const DispatchRow> resultDispatchTable() { return kResultRows; }
std::span<const DispatchRow> packageDispatchTable() { return kPackageRows; }

Choice chooseResultForm(const ResultLetter& letter, const QString& client) { return walk(kResultRows, letter.text(), client); }

Choice choosePackageForm(const PackageLetter& letter) { return walk(kPackageRows, letter.text(), QString()); }

Dispatched openResultFormFor(const DispatchRequest& request)
{
    // With trimming "A " finds the rows of "A"; without it the blank counts, no row matches, and
    // the request goes on to the package check.
    const QString letter = request.trimLetter ? request.letter.text().trimmed() : request.letter.text();
    Opening opening = request.opening;
    // Works on a copy of the caller's opening and clears the exam code, so that only the package
    // picker, which sets it again below, receives one.
    opening.examId.reset();
    const Choice choice = chooseResultForm(ResultLetter(letter), session::state().gClientName);
    switch (choice.target) {
    case Target::Form:
        return openOrNotice(ResultForms::make(choice.form), opening);
    case Target::EchoChoice: {
        // A missing callback counts the same as a dismissed choice: both leave echo empty and end
        // in the notice.
        const std::optional<QString> echo = request.chooseEchoForm ? request.chooseEchoForm() : std::nullopt;
        return openOrNotice(echo ? ResultForms::make(*echo) : nullptr, opening);
    }
    case Target::NothingChosen:
        return openOrNotice(nullptr, opening);
    case Target::FreeText: return openFreeText(opening.requestNum);
    case Target::NotInTable:
        break;
    }
    // Only NotInTable gets here, as every other target has returned. The log book is asked with
    // the opening's request number, not with the letter.
    if (!sharedLogBook().isExamPackage(opening.requestNum, true)) {
        platform::ui::msgBox(QStringLiteral("No form available for this result."), platform::ui::vbInformation);
        return Dispatched::NotAvailable;
    }
    opening.examId = request.examId.trimmed();
    return openOrNotice(ResultForms::make(QStringLiteral("frmExamPackages")), opening);
}

Dispatched openNewResult(const QString& hospNum, const QString& idNum, const QString& requestNum,
                         const std::function<std::optional<QString>()>& chooseEchoForm)
{
    // The status is part of the condition, so a request that exists but is no longer at 'X' gives
    // no row, just like an unknown number.
    const auto rows = session::state().gConnection->query(
        QStringLiteral("SELECT FormType, ItemID FROM Cardio..tbHrtMaster WHERE RequestNum = ? AND RequestStatus = 'X'"), {requestNum});
    if (rows.empty()) {
        platform::ui::msgBox(QStringLiteral("No data found."), platform::ui::vbOKOnly, QStringLiteral("Message"));
        return Dispatched::NoData;
    }
    const auto row = rows.first();
    // The opening carries ShowRecord false, which makes the form start a new result. The exam code
    // goes in examId beside it and is used only if the letter leads to the package picker.
    return openResultFormFor({.letter = ResultLetter(row.text(u"FormType")),
                              .trimLetter = true,
                              .opening = {std::nullopt, false, hospNum, idNum, requestNum},
                              .examId = row.text(u"ItemID"),
                              .chooseEchoForm = chooseEchoForm});
}

} // namespace results
