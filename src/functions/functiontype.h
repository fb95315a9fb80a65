#ifndef FUNCTIONTYPE_H
#define FUNCTIONTYPE_H

#include <QFlags>

// The functions whose settings may need a second look after a change
// elsewhere on the Function page.
namespace FunctionType {

enum FuncType : int {
    AreaSequence = 0x20,
    EncoderInput = 0x80,
};
Q_DECLARE_FLAGS(FuncTypes, FuncType)

} // namespace FunctionType

Q_DECLARE_OPERATORS_FOR_FLAGS(FunctionType::FuncTypes)

#endif // FUNCTIONTYPE_H
