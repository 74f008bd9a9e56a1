/*
 * Checks that formatted text written as RTF reads back with the same runs, that stored RTF with
 * fonts, colours, pictures and objects still gives its text, and that plain text comes through as
 * it was. The round trip compares two documents through runs, which turns each block into one line
 * of tagged fragments. The last test covers a TextEditor whose text grows by whole picks.
 */
#include "platform/ui/qt_printers.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/rtf.h"
#include "platform/ui/text_editor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::ui::RichTextBox;

namespace {

// Describes each run of a document: its text and its bold, italic, underline and size.
QStringList runs(const QTextDocument& document)
{
    QStringList out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        // An empty block has no fragments and gives an empty line, so a lost blank paragraph shows
        // up in the comparison.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // An italic, underlined 14-point x reads [iu14 x]; a run without a point size of its
            // own shows 0. The text is filled in last, so a percent sign and digit in it are not
            // taken for a place marker.
            line += QString("[%1%2%3%4 %5]")
                        .arg(f.fontWeight() >= QFont::Bold ? "b" : "")
                        .arg(f.fontItalic() ? "i" : "")
                        .arg(f.fontUnderline() ? "u" : "")
                        .arg(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0)
                        .arg(it.fragment().text());
        }
        out << line;
    }
    return out;
}

} // namespace

TEST(RichTextBox, FormattedTextSurvivesARoundTripThroughRtf)
{
    RichTextBox box;
    QTextCursor cursor(box.document());
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italicUnderlined = plain;
    italicUnderlined.setFontItalic(true);
    italicUnderlined.setFontUnderline(true);
    italicUnderlined.setFontPointSize(14);
    cursor.insertText("Impression: ", bold);
    // Braces and the backslash are RTF's own syntax, so they come back only if the writer escapes
    // them.
    cursor.insertText("normal {LV} size\\function", plain);
    cursor.insertBlock();
    // The line separator breaks the line inside the block and must not come back as a new
    // paragraph.
    cursor.insertText(QString("Café ") + QChar::LineSeparator + QString("€ 5"), italicUnderlined);
    cursor.insertBlock();
    // The second insertBlock in a row leaves an empty paragraph between the two texts.
    cursor.insertBlock();
    cursor.insertText("end", plain);

    const QString rtf = box.TextRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    RichTextBox again;
    again.setTextRTF(rtf);
    EXPECT_EQ(runs(*again.document()), runs(*box.document()));
    EXPECT_EQ(again.Text(), box.Text());
    // Writing the reread document gives the same RTF, so loading and saving again does not alter
    // the stored text.
    EXPECT_EQ(again.TextRTF(), rtf);
}

TEST(RichTextBox, ReadsTheTextOfRtfBeyondTheSubsetAndPlainText)
{
    struct Case {
        const char* name;
        QString stored;
        QString text;
    } cases[] = {
        {"fonts, colours and generator dropped",
         R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl ;\red255\green0\blue0;})"
         R"({\*\generator Msftedit 5.41;}\viewkind4\uc1\pard\cf1\lang1033\f0\fs20 Normal \b sinus\b0  rhythm\par)"
         "\n}",
         "Normal sinus rhythm"},
        {"escapes", R"({\rtf1\ansi Caf\'e9 \{x\} \u8364? 5\tab 6\line 7\par})", "Café {x} € 5\t6\n7"},
        {"pictures and objects skipped", R"({\rtf1 a{\pict\wmetafile8 0a0b0c}b{\object{\*\objdata 01}}c\par})", "abc"},
        {"paragraphs", R"({\rtf1 one\par two\par\par three\par})", "one\ntwo\n\nthree"},
        {"plain text", "O'Brien {not rtf}\nline two", "O'Brien {not rtf}\nline two"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        RichTextBox box;
        box.setTextRTF(c.stored);
        EXPECT_EQ(box.Text(), c.text) << c.name;
    }
}

TEST(TextEditor, APickAppendedThroughTheInsertionTextKeepsWhatWasTyped)
{
    platform::ui::TextEditor editor;
    editor.setText("Normal LV size. ");
    // Reading the insertion text, adding to it and setting it back must leave the first sentence
    // in place once, neither lost nor doubled.
    editor.setInsertionText(editor.InsertionText() + "Good systolic function.");
    EXPECT_EQ(editor.Text(), "Normal LV size. Good systolic function.");
    editor.setInsertionText(editor.InsertionText() + " Again.");
    EXPECT_EQ(editor.Text(), "Normal LV size. Good systolic function. Again.");
    editor.undo();
    EXPECT_EQ(editor.Text(), "Normal LV size. Good systolic function.") << "each pick is one edit";
    editor.setText("");
    EXPECT_EQ(editor.InsertionText(), "");
}
