#pragma once
// A panel: a plain area with an optional raised one-pixel bevel, its own
// background colour and a caption centred in it. It can be closed to input:
// then nothing inside it takes the mouse or the keyboard, yet nothing in it
// looks disabled. A screen reader reads its caption as its name.
#include "toolkit/canvas/Colors.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

namespace toolkit {

enum class TBevel : uint8_t { None, Raised };

// What a panel is to a screen reader: a plain area holding controls, or a
// line of text that tells the user what is going on.
enum class TPanelRole : uint8_t { Pane, StatusLine };

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    ~TPanel() override;

    void setBevel(TBevel bevel);
    void setColor(TColor color);
    void setFontColor(TColor color);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    void setRole(TPanelRole role) { role_ = role; }
    TPanelRole role() const { return role_; }

    // While closed to input no descendant takes mouse, wheel or key events
    // nor the keyboard focus; a descendant that held the focus loses it,
    // and does not get it back when the panel is opened again. Unlike
    // setEnabled(false), nothing is greyed.
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const { return inputEnabled_; }
    // Whether w is, or lies inside, a panel closed to input: what the
    // accessible faces of the controls ask before they let an action
    // through, since an action reaches a control without any input event.
    static bool isClosedAround(const QWidget* w);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The band of the panel a caption's text covers, top to bottom.
    QRect captionArea(const QString& text) const;
    // Tells accessibility that this panel and everything in it changed
    // sensitivity.
    void announceSensitivity();

    QString caption_;
    TPanelRole role_ = TPanelRole::Pane;
    bool inputEnabled_ = true;
    // Focus policies taken away while closed, given back on opening.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> savedFocus_;
};

} // namespace toolkit
