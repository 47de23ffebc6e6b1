#pragma once

#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <initializer_list>

namespace spell::ui {

// Pieces every spell dialog style builds its controls from.

// A control of `parent` with its object name, by which tests and the accessibility tree find it.
template <typename W> W* makeNamed(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A push button with the style's standard picture for its role.
inline QPushButton* makeGlyphButton(QWidget* parent, const char* name,
                                    QStyle::StandardPixmap glyph) {
    auto* button = makeNamed<QPushButton>(parent, name);
    button->setIcon(parent->style()->standardIcon(glyph));
    return button;
}

// pnlIcons, the sunken panel of the accent buttons; it never takes the focus.
inline QFrame* makeIconPanel(QWidget* parent) {
    auto* panel = makeNamed<QFrame>(parent, "pnlIcons");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

// Tab goes from each control to the next, in this order.
inline void chainTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* next : order) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace spell::ui
