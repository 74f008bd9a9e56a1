#pragma once
// The charge-slip number search: tells at once whether a typed slip number
// exists, or lists a patient's slips for the clerk to pick one. Its answer is
// the session's gSelectedRefNum.
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace billing {

class frmRefNumSearch : public QDialog {
    Q_OBJECT
public:
    frmRefNumSearch(QString mTrans, QString mSearchVal, QString mSectionid, QWidget* parent = nullptr);

    // Runs the search; false when it answered without needing to be shown.
    // Before anything can fail the answer is the search value, so that a
    // failed or closed search never hands back an earlier one.
    bool load();

    QLineEdit* txtName;
    platform::ui::FlexGrid* grdRefNum;
    QLabel* lblStatus;
    QPushButton *cmdSelect, *cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool namesInColumnTwo() const;
    void rowChanged();
    void select();

    QString trans_, value_, section_;
    std::shared_ptr<platform::db::Connection> own_;
};

} // namespace billing
