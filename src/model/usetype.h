#ifndef USETYPE_H
#define USETYPE_H

#include <QList>
#include <QMetaType>

// How one encoder-input pattern is used by the scanner.
enum UseType : int { NotUsed = 0, StaticInput = 1, EncoderInput = 2 };

Q_DECLARE_METATYPE(UseType)

// Registers "UseType" and "QList<UseType>" (iterable as a sequence in a variant).
void registerUseTypeMetaTypes();

#endif // USETYPE_H
