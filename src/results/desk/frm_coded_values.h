#pragma once
// The coded interpretations to pick from ("Coded Normal Values"): a result
// form takes the picked row's interpretation into its box, exactly as stored.
#include <QDialog>
#include <optional>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace results::desk {

class frmCodedValues : public QDialog {
    Q_OBJECT
public:
    // Shows the list modal; the interpretation picked, or nothing when the
    // list closed without a pick or could not be read (the failure is shown).
    static std::optional<QString> pick();

    frmCodedValues();
    void Init_grid();

    platform::ui::FlexGrid* lvwCoded;
    QPushButton *cmdSelect, *cmdClose;

private:
    void choose();
    int rows_ = 0;
    std::optional<QString> picked_;
};

} // namespace results::desk
