/*
 * Creates the patient and hospital panels and fills them when a derived form loads. The request
 * header goes back to that form, which fills its own fields from it.
 */
#include "results/ecg/ecg_header_form.h"

#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace results {

EcgHeaderForm::EcgHeaderForm(const QString& objectName, FormTraits traits, QWidget* parent)
    : ResultForm(objectName, std::move(traits), parent), patient(new PatientPanel(this)), hospital(new HospitalPanel(this))
{
    // Wide enough for a name or a date of the header.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 XX"));
    // The two panels are of different classes, so the casts give the list one element type.
    for (QWidget* panel : {static_cast<QWidget*>(patient), static_cast<QWidget*>(hospital)})
        for (QLineEdit* box : panel->findChildren<QLineEdit*>())
            box->setMinimumWidth(width);
}

void EcgHeaderForm::narrowButtons(std::initializer_list<QPushButton*> buttons)
{
    for (QPushButton* button : buttons)
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

std::optional<RequestHeader> EcgHeaderForm::loadHeader(PatientHeader& shown)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    // The patient is loaded and shown before the request is looked for, so the caller can use
    // shown even when no header comes back.
    shown = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(shown);
    hospital->show(shown);
    std::optional<RequestHeader> found = loadRequestHeader();
    if (!found)
        return found;
    // frmECG::writeExamRow reads the request number back from this box.
    hospital->txtRequestNum->setText(requestNum_);
    hospital->txtTransDate->setText(transDateText(found->transDate));
    return found;
}

} // namespace results
