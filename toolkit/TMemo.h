#pragma once
// An editable multi-line text box seen as a list of lines: the move record.
// Appending shows the newest line; deleting always takes the box's last
// line, whatever the player may have typed there.
#include <QPlainTextEdit>
#include <QString>

namespace toolkit {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void addLine(const QString& line);
    void deleteLastLine();
    void clearLines();
    int lineCount() const;
    QString line(int index) const;
};

} // namespace toolkit
