#pragma once

class QString;
class QWidget;

namespace platform {

// "&Font && Forecolor..." as a screen reader reads it: "Font & Forecolor...".
QString withoutMnemonic(const QString& caption);

// Qt tells a screen reader which label names a control only for plain widgets: a list, tree or
// table given as a label's buddy is read with no name. Gives every such buddy among `window`'s
// children its label's caption; call it again when the captions change.
void nameItemViewsByTheirLabels(QWidget* window);

} // namespace platform
