/*
 * Builds one grid of findings by vein and ties its cells and the text boxes to the columns of an
 * exam's writer through `study_`. The constructor sets up the grid first, then the captions, whose
 * widths are measured from it, then the bindings. Showing runs the subclass's search and fills the
 * form from `record_`; storing goes the other way, and writing to the database is left to the
 * subclass's SaveRecord.
 */
#include "results/vascular/venous_scan_form.h"

#include "platform/ui/grid_entry.h"
#include "results/framework/class_record.h"
#include "results/framework/result_parts.h"
#include "results/vascular/frm_add_venous_lower.h"
#include "results/vascular/frm_add_venous_upper.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace results {

VenousScanForm::VenousScanForm(const VenousScanDesign& design, ClassRecord& record, QWidget* parent)
    : ClassBackedForm(design.frame, parent), record_(record), study_(*design.writer)
{
    grdLeg = new platform::ui::GridEntry(this);
    grdLeg->setObjectName(QStringLiteral("grdLeg"));
    SetupExamGrid(design);
    // Each vein's captions stand over its pair of columns.
    auto* captions = new QHBoxLayout;
    captions->setSpacing(0);
    captions->addSpacing(grdLeg->columnWidth(0) + grdLeg->frameWidth());
    for (int v = 0; v < design.veins.size(); ++v) {
        auto* label = new QLabel(design.veins[v], this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->setWordWrap(true);
        // Vein v owns columns 2v + 1 and 2v + 2: the second vein, v = 1, has its caption over
        // columns 3 and 4.
        label->setFixedWidth(grdLeg->columnWidth(2 * v + 1) + grdLeg->columnWidth(2 * v + 2));
        captions->addWidget(label);
    }
    captions->addStretch(1);
    examArea->addLayout(captions);
    examArea->addWidget(grdLeg);

    study_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    study_.bind(QStringLiteral("FileNum"), txtFileNum);
    study_.bind(QStringLiteral("History"), txtHistory);
    study_.bind(QStringLiteral("Remarks"), txtRemarks);
    study_.bind(QStringLiteral("Interpretation"), rtfInterpretation);
    QStringList cells;
    // Ten names for each member, in the order the block is walked: 1 to 5 go down the right
    // column, 6 to 10 down the left. The second member's 6 lands in row 1 of column 4. `members`
    // must match `veins` in number and order, or findings land under another vein's caption.
    for (const QString& member : design.members)
        for (int k = 1; k <= 10; ++k)
            cells << member + QString::number(k);
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 5), CellBlock::span(1, 2 * int(design.members.size()))), grdLeg, cells);
}

void VenousScanForm::SetupExamGrid(const VenousScanDesign& design)
{
    const int cols = 1 + 2 * int(design.veins.size());
    grdLeg->setCols(cols);
    grdLeg->setRows(6);
    for (int c = 0; c < cols; ++c) {
        grdLeg->setColAlignment(c, 0);
        grdLeg->setColWidth(c, 750);
    }
    grdLeg->setCellText(0, 0, design.corner);
    for (int r = 1; r <= 5; ++r)
        grdLeg->setCellText(r, 0, design.findings[r - 1]);
    for (int c = 1; c < cols; ++c)
        grdLeg->setCellText(0, c, c % 2 ? QStringLiteral("R") : QStringLiteral("L"));
    // Comes after the loop above, which has set column 0 to 750 like the others.
    grdLeg->setColWidth(0, 1500);
    grdLeg->setColLocked(0, true);
    int height = 2 * grdLeg->frameWidth();
    for (int r = 0; r < 6; ++r)
        height += grdLeg->rowHeight(r);
    grdLeg->setFixedHeight(height);
}

// A search that returns false leaves the boxes and the cells as they were.
void VenousScanForm::ShowExamRecord()
{
    if (SearchRecord())
        record_.showIn(study_);
}

void VenousScanForm::StoreExamRecord() { record_.storeFrom(study_); }

void installVenousScanForms()
{
    ResultForms::add(QStringLiteral("frmAddVenousLower"), [] { return std::make_unique<frmAddVenousLower>(); });
    ResultForms::add(QStringLiteral("frmAddVenousUpper"), [] { return std::make_unique<frmAddVenousUpper>(); });
}

} // namespace results
