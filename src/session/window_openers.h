#pragma once
// The windows that one folder opens and another builds, found by window name.
//
// Each folder registers its windows in its install function at start-up, each
// under its name ("frmResultEntry") with the call its openers make, written as
// a function type: void() for a plain modal window, void(const Placement&) for
// one placed by its entry, bool(const QString& idNum) for one that answers,
// QWidget*() for one handed back unshown. Opener and window agree on that type
// by the window's name alone, so no header here names a window of a later
// folder. Asking for a window under another type than it was registered with is
// a programming fault and throws, so it fails in the first test that opens it
// instead of leaving an entry disabled for good.
#include <QObject>
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

class QWidget;

namespace session {

// How an entry shows the patient list of charging (frmListPatient).
struct PatientListEntry {
    // Out-patient: the patient-type list is set to "Out-Patient"; in-patient:
    // it keeps its entry. Either way it is disabled and "&Add Cash Patient" hidden.
    bool outPatient = false;
    bool modal = true;
    // The list's top in twips, when the entry places it.
    std::optional<int> topTwips;
};

// A window's place in twips; an unset edge stays where the window's load put it.
struct Placement {
    std::optional<int> topTwips;
    std::optional<int> leftTwips;
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    // Registers (or replaces) the window's opener.
    template <class Sig>
    void add(const QString& name, std::function<Sig> open)
    {
        openers_[name] = std::move(open);
        emit changed();
    }
    void remove(const QString& name);
    void clear();
    bool has(const QString& name) const { return openers_.count(name) != 0; }

    // Every opener as registered now, and the registry put back to such a
    // set, so that a test leaves it as it found it.
    using Openers = std::map<QString, std::any>;
    Openers saved() const { return openers_; }
    void restore(Openers openers);

    // The window's opener; empty when it is not registered.
    template <class Sig>
    std::function<Sig> find(const QString& name) const
    {
        const auto it = openers_.find(name);
        if (it == openers_.end())
            return {};
        if (const auto* open = std::any_cast<std::function<Sig>>(&it->second))
            return *open;
        throw std::logic_error("window " + name.toStdString() + " is registered with another call");
    }

    // Opens the window; a window not registered opens nothing and answers
    // the empty value (false, no widget, no choice).
    template <class Sig, class... Args>
    typename std::function<Sig>::result_type open(const QString& name, Args&&... args) const
    {
        if (const auto opener = find<Sig>(name))
            return opener(std::forward<Args>(args)...);
        return typename std::function<Sig>::result_type();
    }

signals:
    // A window was registered or removed: entries may change their state.
    void changed();

private:
    std::map<QString, std::any> openers_;
};

// The program's one registry.
WindowRegistry& windows();

} // namespace session
