/*
 * Describes three caption settings windows as data and leaves their behaviour to SettingsRowForm.
 * Each window passes its own layout, built once on first use, to that base class. The lower
 * arterial window alone adds key handling.
 */
#include "results/vascular/frm_duplex_settings.h"

#include <QKeyEvent>

namespace results {

namespace {

const SettingsRowLayout& carotidLayout()
{
    // The pairs give a grid column and its number of captions: fourteen in column 1 and six in
    // column 2. The fifteen rows are the longest column plus a heading row. The carotid form reads
    // the twenty labels in this order, the vessels first.
    static const SettingsRowLayout layout{"frmCarotidNormal",
                                          QStringLiteral("Carotid Settings"),
                                          QStringLiteral("Carotid Duplex Exam Settings:"),
                                          &server::exam::carotidRowLabels(),
                                          15,
                                          3,
                                          {400, 4000, 4000},
                                          {QStringLiteral("PSV (cm/sec)"), QStringLiteral("B Mode")},
                                          {{1, 14}, {2, 6}},
                                          4215,
                                          true,
                                          2};
    return layout;
}

const SettingsRowLayout& renalLayout()
{
    // Four, four, three and four captions make fifteen labels. The renal form reads them as 0 to
    // 3, 4 to 7, 8 to 10 and 11 to 14, so changing a count here shifts the later groups there.
    static const SettingsRowLayout layout{"frmRenalNormal",
                                          QStringLiteral("Renal Settings"),
                                          QStringLiteral("Renal Duplex Exam Settings:"),
                                          &server::exam::renalRowLabels(),
                                          5,
                                          5,
                                          {400, 2000, 2000, 2000, 2000},
                                          {QStringLiteral("Dimensions"), QStringLiteral("Renal Artery"), QStringLiteral("Renal Parenchyma"),
                                           QStringLiteral("Renal Size")},
                                          {{1, 4}, {2, 4}, {3, 3}, {4, 4}},
                                          1680};
    return layout;
}

const SettingsRowLayout& arterialLowerLayout()
{
    // One column of twenty-two captions under a heading row makes twenty-three rows.
    static const SettingsRowLayout layout{"frmArterialLowerNormal",
                                          QStringLiteral("Arterial Lower Settings"),
                                          QStringLiteral("Arterial Lower Duplex Exam Settings:"),
                                          &server::exam::arterialLowerRowLabels(),
                                          23,
                                          2,
                                          {400, 4000},
                                          {QStringLiteral("Doppler Signal")},
                                          {{1, 22}},
                                          4215};
    return layout;
}

} // namespace

frmCarotidNormal::frmCarotidNormal(QWidget* parent) : SettingsRowForm(carotidLayout(), parent) {}

frmRenalNormal::frmRenalNormal(QWidget* parent) : SettingsRowForm(renalLayout(), parent) {}

frmArterialLowerNormal::frmArterialLowerNormal(QWidget* parent) : SettingsRowForm(arterialLowerLayout(), parent) {}

void frmArterialLowerNormal::keyPressEvent(QKeyEvent* event)
{
    // Key_Return is the main key and Key_Enter the one on the keypad. Both stop here without
    // reaching the base handler; other keys are passed on to it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    SettingsRowForm::keyPressEvent(event);
}

} // namespace results
