#pragma once
// What every opener hands a result form, the one way it is shown, and the
// result forms by name.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace results {

// What an opener that opens several forms of one request knows of its
// log-book row: there as the opener opened, or saved since by a form it
// opened. A new result's save refuses a row that neither put there.
struct LogBookBaseline {
    bool known = false;
};

class ResultFormInterface {
public:
    virtual ~ResultFormInterface() = default;
    virtual void setShowRecord(bool value) = 0;
    virtual bool ShowRecord() const = 0;
    virtual void setPatHospNum(const QString& value) = 0;
    virtual void setPatIdNum(const QString& value) = 0;
    virtual void setPatRequestNum(const QString& value) = 0;
    // The package exam picker's only.
    virtual void setPatExamID(const QString&) {}
    // A result form's only.
    virtual void setLogBookBaseline(std::shared_ptr<LogBookBaseline>) {}
    // A child window lives inside the main window.
    virtual bool MDIChild() const { return false; }
    virtual QWidget& window() = 0;
};

struct Opening {
    std::optional<QString> examId; // set first, on the package picker
    bool showRecord = false;
    QString hospNum, idNum, requestNum;
    // None: the form knows the log-book row as its own opening finds it.
    std::shared_ptr<LogBookBaseline> baseline = {};
};

// Sets the members in their fixed order and shows the form: a child window
// modeless inside the main window (it then goes when it is closed, so its
// opener lets it go), any other modal with the main window as owner; returns
// when a modal form closes.
void openResultForm(ResultFormInterface& form, const Opening& opening);

// The result forms by name; each family registers its own at start-up.
class ResultForms {
public:
    using Factory = std::function<std::unique_ptr<ResultFormInterface>()>;
    static void add(const QString& formName, Factory make);
    static void remove(const QString& formName);
    // Every registered name, sorted.
    static QStringList names();
    // A new instance; nullptr when that form is not built.
    static std::unique_ptr<ResultFormInterface> make(const QString& formName);
    // The form's one instance for the run, made at its first use and loaded
    // anew by each opening; nullptr when that form is not built.
    static ResultFormInterface* shared(const QString& formName);

    // The forms as registered now, and the registry put back to such a set
    // with every shared instance let go, so that a test leaves it as it found it.
    using Registered = QHash<QString, Factory>;
    static Registered saved();
    static void restore(Registered forms);
};

} // namespace results
