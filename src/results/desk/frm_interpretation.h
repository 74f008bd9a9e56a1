#pragma once
// "Interpretation": a pick list of coded interpretations. The selector
// EcgExam chooses the list, its search, and where a pick goes: the ECG
// result form's interpretation box ("1"), nowhere ("2"), or Interpretation ("3").
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace results::desk {

class frmInterpretation : public QDialog {
    Q_OBJECT
public:
    explicit frmInterpretation(QWidget* parent = nullptr);

    void setEcgExam(const QString& value) { ecgExam_ = value; }
    // The pick of selector "3"; kept until the next such pick.
    const QString& Interpretation() const { return interpretation_; }
    void setInterpretation(const QString& value) { interpretation_ = value; }

    // Fills the list for the selector; runs at each showing.
    void Form_Load();
    void Search();
    void OK();

    QLineEdit* txtSearch;
    QComboBox* cboSearchBy;
    platform::ui::FlexGrid* mfgrdPatient;
    QToolButton* tlbSearch;
    QPushButton *cmdOK, *cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool ecgList() const;

    QString ecgExam_, interpretation_;
    bool selecting_ = false;
};

// The session's one picker.
frmInterpretation& sharedInterpretation();

} // namespace results::desk
