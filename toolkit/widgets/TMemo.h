#pragma once
// An editable multi-line text box seen as a list of lines: the move record.
// Every line the program adds ends with a line break, so whatever the
// player types after the last one sits on a line of its own; adding a line
// leaves the caret after it with nothing selected. Deleting always takes
// the box's last line, whatever it holds. What the program writes never
// goes on the box's undo history: its Undo takes back only the player's
// own typing. Tab is not typed but moves the focus on.
#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QTextCursor;

namespace toolkit {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void addLine(const QString& line);
    void deleteLastLine();
    void clearLines();
    // The lines, not counting the empty one after the last line break.
    int lineCount() const;
    QString line(int index) const;

private:
    void editOffTheRecord(const std::function<void(QTextCursor&)>& edit);
};

} // namespace toolkit
