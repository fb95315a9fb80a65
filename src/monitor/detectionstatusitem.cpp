/*
 * Two rows are equal when all four fields match, including the whole history.
 */
#include "detectionstatusitem.h"

bool DetectionStatusItem::operator==(const DetectionStatusItem &other) const
{
    return type == other.type && number == other.number && status == other.status
           && history == other.history;
}
