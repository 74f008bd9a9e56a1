#pragma once
// The cash desk's list dialog: a list query over a typed search text, the
// clerk picks a row and the dialog answers its code.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace cashier {

class frmSearch : public QDialog {
    Q_OBJECT
public:
    explicit frmSearch(QWidget* parent = nullptr);

    // The list query: a procedure and its arguments in order, "##" standing
    // for the search text (always bound, never spliced into a statement).
    void setQuery(const QString& procedure, const QStringList& arguments);
    void setSearchCaption(const QString& caption) { caption_ = caption; }
    void setCriteria(const QString& criteria) { criteria_ = criteria; }
    const QString& Criteria() const { return criteria_; }
    void setDisableSearch(bool disable) { disableSearch_ = disable; }

    const QString& ResultCode() const { return resultCode_; }
    bool Valid() const { return valid_; }

    platform::ui::FlexGrid* list() const { return grdDispWindow_; }
    QLineEdit* searchBox() const { return txtSearchStr_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void Form_Load();
    void LoadList();
    void ApplyFormColors();
    void copyNameToSearch();
    void select();
    int listedRows() const;

    QString caption_;
    QString procedure_;
    QStringList arguments_;
    QString criteria_;
    bool disableSearch_ = false;
    QString resultCode_;
    bool valid_ = false;
    bool picked_ = false;
    int listed_ = 0;

    QLabel* lblTitle_;
    QLabel* lblHospital_;
    platform::ui::FlexGrid* grdDispWindow_;
    QLineEdit* txtSearchStr_;
    QPushButton* cmdSelect_;
    QPushButton* cmdCancel_;
};

} // namespace cashier
