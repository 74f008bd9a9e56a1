#pragma once
// The windows that the main window and its dialogs open but that live in the
// folders built on this one (request entry, results, billing, cashier,
// pharmacy, settings). Each folder fills its openers when the program starts;
// an entry whose window has no opener yet stays disabled.
#include <QString>
#include <functional>
#include <optional>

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

struct WindowOpeners {
    std::function<void()> frmAssesment;                      // modal
    std::function<void(const PatientListEntry&)> frmListPatient;
    std::function<void()> frmPHEntry;                        // modal
    std::function<void()> frmCSEntry;                        // modal
    std::function<void(const Placement&)> frmResultEntry;    // modal
    std::function<void(const Placement&)> frmResultInquiry;  // modal
    std::function<void()> frmCancellation;                   // modal
    std::function<void()> frmRePrinting;                     // modal
    std::function<void(const Placement&)> frmPatientLedger;  // modal
    std::function<void()> frmNormalValues;                   // modal
    std::function<void()> frmBuildHrtForms;                  // modal
    std::function<void()> frmMarkup;                         // modal
    std::function<void()> frmBuildFormtype;                  // modal
    std::function<void(const Placement&)> frmListAssessment; // modeless
    std::function<void()> frmListCashComm;                   // modeless
    std::function<void()> frmRequestFormPackage;             // modal
    std::function<void()> frmReceivableSearch;               // modeless
    std::function<void()> frmProgSettings;                   // modal
    // Modeless; a window already open is moved there and brought to the front.
    std::function<void(const Placement&)> frmCommunication;
    // Modal; the chosen admission number when the notice window's Valid is True.
    std::function<std::optional<QString>()> frmDischargeNotice;
    // Modal, with its IdNum set.
    std::function<void(const QString& idNum)> frmClearPatient;
    // The request form of a ward request, opened modeless at top 1180 with
    // NurseCommnunication set: the in-patient form by admission number, the
    // out-patient form by visit number. True when the form took the patient.
    std::function<bool(const QString& idNum)> nurseInPatientRequest;
    std::function<bool(const QString& idNum)> nurseOutPatientRequest;
    // The out-patient picker's one instance, loaded on first use and not shown.
    std::function<QWidget*()> frmDisplayOutPatient;
    // The charge-slip number search's one instance with mTrans, mSearchVal and mSectionid set, not shown.
    std::function<QWidget*(const QString& mTrans, const QString& mSearchVal, const QString& mSectionid)> frmRefNumSearch;
    // The report menu's launchers, by the menu item's name ("mnuTransReport" …).
    std::function<void(const QString& menuItem)> report;
    // The settings windows of the grid result forms, by settings letter (A to
    // D): each call makes a new instance that the caller owns. A window that is
    // a child window of the main window carries the property MDIChild = true.
    std::function<QWidget*()> frmVenousLowerNormal;   // "A"
    std::function<QWidget*()> frmCarotidNormal;       // "B"
    std::function<QWidget*()> frmRenalNormal;         // "C"
    std::function<QWidget*()> frmArterialLowerNormal; // "D"
};

// The program's one set of openers.
WindowOpeners& openers();

} // namespace session
