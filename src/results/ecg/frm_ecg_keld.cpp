/*
 * Extends the client ECG form: the base constructor builds the shared frames and buttons, and the
 * body here then rearranges the result frame. The ECG number and clinical diagnosis go on top, the
 * measurements fill a first tab, and the inherited interpretation editor moves to a second.
 * Loading and saving stay with the base class, so the new boxes only have to be bound to the
 * inherited study before the form loads or saves.
 */
#include "results/ecg/frm_ecg_keld.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "server/exam_tables/exam_ecg_forms.h"

#include <QGridLayout>
#include <QLabel>

namespace results {

frmECG_KELD::frmECG_KELD(QWidget* parent)
    : frmECG_ZUNA(QStringLiteral("frmECG_KELD"), server::exam::ecgKeldWriter(), QStringLiteral("ECG_KELD.rpt"), parent)
{
    // The base constructor has finished by now, so resultLayout exists and its parent is the group
    // box that the new widgets belong in.
    QWidget* frame = resultLayout->parentWidget();
    auto* head = new QGridLayout;
    txtECG = platform::ui::labelledBox(frame, head, 0, 1, "txtECG", QStringLiteral("ECG No."));
    txtClinical = platform::ui::labelledBox<QPlainTextEdit>(frame, head, 1, 1, "txtClinical", QStringLiteral("Clinical Diagnosis"));
    // Without this a multi-line box takes Tab as a character instead of passing the focus on.
    txtClinical->setTabChangesFocus(true);
    txtClinical->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Three lines of the box's own font plus 12 pixels: a line spacing of 16 gives a height of 60.
    txtClinical->setFixedHeight(txtClinical->fontMetrics().lineSpacing() * 3 + 12);
    // Index 0 puts these boxes above the coded-list row, which the base constructor added first.
    resultLayout->insertLayout(0, head);

    SSTab1 = new platform::ui::TabControl(frame);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* screen1 = new QWidget;
    auto* fields = new QGridLayout(screen1);
    txtVentrical = platform::ui::labelledBox(screen1, fields, 0, 1, "txtVentrical", QStringLiteral("Ventricular Rate"));
    txtAtrial = platform::ui::labelledBox(screen1, fields, 1, 1, "txtAtrial", QStringLiteral("Atrial Rate"));
    txtRhythm = platform::ui::labelledBox(screen1, fields, 2, 1, "txtRhythm", QStringLiteral("Rhythm"));
    txtPR = platform::ui::labelledBox(screen1, fields, 0, 3, "txtPR", QStringLiteral("PR Interval"));
    txtQRS = platform::ui::labelledBox(screen1, fields, 1, 3, "txtQRS", QStringLiteral("QRS Interval"));
    txtQT = platform::ui::labelledBox(screen1, fields, 2, 3, "txtQT", QStringLiteral("Qt Interval"));
    txtORS = platform::ui::labelledBox(screen1, fields, 3, 3, "txtORS", QStringLiteral("ORS - Axis"));
    // Row 4 is empty and takes the spare height, so the four rows of boxes stay together at the
    // top.
    fields->setRowStretch(4, 1);
    SSTab1->addTab(screen1, QStringLiteral("Screen 1"));
    // The interpretation moves onto the second screen; its caption stays behind
    // and names it no more there.
    resultLayout->removeWidget(txtInterpretation);
    txtInterpretation->setAccessibleName(QStringLiteral("Interpretation"));
    auto* screen2 = new QWidget;
    auto* editor = new QVBoxLayout(screen2);
    editor->addWidget(txtInterpretation);
    SSTab1->addTab(screen2, QStringLiteral("Screen 2"));
    resultLayout->addWidget(SSTab1, 1);
    // Bound on its own because the list below holds one-line boxes only.
    study.bind(QStringLiteral("Clinical"), txtClinical);
    const std::pair<QLineEdit*, const char*> boxes[] = {{txtECG, "ECG"}, {txtVentrical, "Ventrical"}, {txtAtrial, "Atrial"}, {txtRhythm, "Rhythm"},
                                                        {txtPR, "PR"},   {txtQRS, "QRS"},             {txtQT, "QT"},         {txtORS, "ORS"}};
    for (const auto& [box, column] : boxes) {
        study.bind(QLatin1String(column), box);
        limitToColumns(study.writer().table->name, {{box, QLatin1String(column)}});
    }
}

} // namespace results
