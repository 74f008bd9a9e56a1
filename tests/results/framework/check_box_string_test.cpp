// A row of check boxes kept by a study as one Check Box String: the three
// states go out in box order and come back into the boxes they came from.
#include "results/framework/check_box_string.h"
#include "results/framework/study_binding.h"

#include <QCheckBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const server::exam::Table kTable{QStringLiteral("Cardio..tbBoxes"), QStringLiteral("RequestNum"),
                                 {{QStringLiteral("RequestNum")}, {QStringLiteral("Boxes")}}};
const server::exam::Writer kWriter{QStringLiteral("Cardio..sp_Boxes"), &kTable, {QStringLiteral("RequestNum"), QStringLiteral("Boxes")}};

// Four boxes in a shown window, so that a click lands on them.
struct Form {
    QWidget window;
    QCheckBox a{"a", &window}, b{"b", &window}, c{"c", &window}, d{"d", &window};
    results::StudyBinding study{kWriter};
    Form()
    {
        auto* rows = new QVBoxLayout(&window);
        for (QCheckBox* box : {&a, &b, &c, &d})
            rows->addWidget(box);
        window.show();
        results::bindCheckBoxString(study, QStringLiteral("Boxes"), {&a, &b, &c, &d});
    }

    QString saved() const { return study.arguments({}, {{QStringLiteral("RequestNum"), QStringLiteral("Q1")}}).at(1).toString(); }
    void load(const QString& stored) const
    {
        const platform::db::Rows rows(QStringList{QStringLiteral("RequestNum"), QStringLiteral("Boxes")}, {{QStringLiteral("Q1"), stored}});
        study.load(rows.first());
    }
};

TEST(CheckBoxString, TheThreeStatesGoOutInBoxOrderAndComeBack)
{
    Form form;
    EXPECT_EQ(form.saved(), "0|0|0|0|") << "every box is in the text, cleared ones too";
    QTest::mouseClick(&form.b, Qt::LeftButton);
    EXPECT_EQ(form.saved(), "0|1|0|0|");

    Form reopened;
    reopened.load(QStringLiteral("1|2|0|2|"));
    EXPECT_EQ(reopened.a.checkState(), Qt::Checked);
    EXPECT_EQ(reopened.b.checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(reopened.c.checkState(), Qt::Unchecked);
    EXPECT_EQ(reopened.saved(), "1|2|0|2|") << "a grayed box stays grayed until it is clicked";

    // A click takes a grayed box to checked and from then on it toggles.
    QTest::mouseClick(&reopened.b, Qt::LeftButton);
    EXPECT_EQ(reopened.saved(), "1|1|0|2|");
    QTest::mouseClick(&reopened.b, Qt::LeftButton);
    QTest::mouseClick(&reopened.b, Qt::LeftButton);
    EXPECT_EQ(reopened.b.checkState(), Qt::Checked);
    QTest::mouseClick(&reopened.b, Qt::LeftButton);
    EXPECT_EQ(reopened.saved(), "1|0|0|2|");
}

TEST(CheckBoxString, AShortOrUnreadableTextClearsTheBoxesItLacks)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"1|", "1|0|0|0|"},
        {"", "0|0|0|0|"},
        {"1|x|3|1|1|1|", "1|0|0|1|"},
    };
    for (const auto& c : cases) {
        Form form;
        form.load(QStringLiteral("2|2|2|2|"));
        form.load(QString::fromLatin1(c.stored));
        EXPECT_EQ(form.saved(), QString::fromLatin1(c.shown)) << c.stored;
    }
}

} // namespace
