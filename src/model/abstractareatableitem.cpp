/*
 * Defines the row base's constructor and destructor; a given parent owns the item.
 */
#include "abstractareatableitem.h"

AbstractAreaTableItem::AbstractAreaTableItem(QObject *parent) : QObject(parent) {}

AbstractAreaTableItem::~AbstractAreaTableItem() = default;
