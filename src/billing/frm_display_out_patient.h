#pragma once
// The out-patient picker: a list of registered out-patient visits (or of
// walk-in patients) searched while the clerk types; a pick is handed back
// as a result for the opener to use.
#include "platform/ui/flex_grid.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace billing {

class frmDisplayOutPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmDisplayOutPatient(QWidget* parent = nullptr);

    // 1 registered out-patients, 3 walk-in patients; any other searches nothing.
    int Mode = 0;

    // The visit picked, looked up in full when the picker closed.
    struct Picked {
        QString IdNum;
        QString HospNum;
        QDateTime AdmDate;
        QDateTime DcrDate;
    };
    std::optional<Picked> Result;

    QLineEdit* txtSearchStr;
    QCheckBox* chkAutoSearch;
    platform::ui::FlexGrid* grdDispWindow;
    QLabel *lblTotalCap, *lblTotal, *lblTitle, *lblSTitle, *Label1, *lblHelpTip;
    QPushButton* cmdSearch;

    void Data_Displayer();
    void WriteToBox();
    void HitSelect();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    bool holdsData() const { return grdDispWindow->Rows() >= 2 && !grdDispWindow->TextMatrix(1, 0).isEmpty(); }
    void pick();
    void lookUpPicked();

    bool picked_ = false;
    bool sync_ = true;
};

// Whether the text finds registered out-patient visits to pick from.
bool registeredOutPatientsFound(const QString& text);
// Shows the picker modal over the registered out-patients the text finds;
// the visit picked, none when the clerk closed it without a pick.
std::optional<frmDisplayOutPatient::Picked> pickRegisteredOutPatient(frmDisplayOutPatient& picker, const QString& text);

} // namespace billing
