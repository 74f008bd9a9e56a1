#pragma once
// What the ECG examination form and the client ECG forms share: the patient
// and hospital panels, the request header read from the rows themselves, the
// request's values the save sends back, and the save's context.
#include "results/framework/result_form.h"

#include <initializer_list>

class QPushButton;

namespace results {

class PatientPanel;
class HospitalPanel;

class EcgHeaderForm : public ResultForm {
    Q_OBJECT
public:
    PatientPanel* patient;
    HospitalPanel* hospital;

protected:
    EcgHeaderForm(const QString& objectName, FormTraits traits, QWidget* parent);
    // Places the form at the top left, shows the patient and the request and
    // keeps the request's values; the request's header when it was found.
    std::optional<RequestHeader> loadHeader(PatientHeader& shown);
    // The "..." buttons as wide as their caption.
    static void narrowButtons(std::initializer_list<QPushButton*> buttons);

};

} // namespace results
