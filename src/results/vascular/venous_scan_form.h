#pragma once
// The venous scans charged in packages: five findings of each vein, right
// and left, typed into one grid under the veins' captions, kept in the
// exam's data class.
#include "results/framework/frames/class_backed_form.h"
#include "results/framework/study_binding.h"

#include <QStringList>

namespace platform::ui {
class GridEntry;
}

namespace results {

class ClassRecord;

struct VenousScanDesign {
    ClassBackedDesign frame;
    const server::exam::Writer* writer;
    QString corner;         // the grid's cell (0, 0)
    QStringList findings;   // column 0, rows 1 to 5
    QStringList veins;      // the captions over each pair of columns
    QStringList members;    // the data class's ten members of each vein: right rows 1-5, then left
};

class VenousScanForm : public ClassBackedForm {
    Q_OBJECT
public:
    platform::ui::GridEntry* grdLeg;

protected:
    VenousScanForm(const VenousScanDesign& design, ClassRecord& record, QWidget* parent);
    // The data class's own search of PatRequestNum, and its own save.
    virtual bool SearchRecord() = 0;
    virtual void SaveRecord(platform::db::Connection& c) = 0;

    void ShowExamRecord() override;
    void StoreExamRecord() override;
    void SaveExamRecord(platform::db::Connection& c) override { SaveRecord(c); }

private:
    void SetupExamGrid(const VenousScanDesign& design);
    ClassRecord& record_;
    StudyBinding study_;
};

// Registers the package's venous scan forms by name.
void installVenousScanForms();

} // namespace results
