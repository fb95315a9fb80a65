/*
 * Folds all rules that match a request into one ReplyPlan, in the order they were added. Delays,
 * length changes, leading bytes and unsolicited frames add up, so two delays of 1500 ms make 3000.
 * For status, split and duplicate the last matching rule wins.
 */
#include "faultscript.h"

ReplyPlan FaultScript::planFor(const QByteArray &request)
{
    ReplyPlan plan;
    for (FaultRule &rule : m_rules) {
        if (!rule.matches(request))
            continue;
        apply(rule, plan);
        // Counted down in the stored rule itself. At 0 it stays in the list but no longer matches.
        if (rule.remaining != FaultRule::Always)
            --rule.remaining;
    }
    return plan;
}

void FaultScript::apply(const FaultRule &rule, ReplyPlan &plan)
{
    switch (rule.kind) {
    case FaultRule::WrongCrc:
        plan.wrongCrc = true;
        break;
    case FaultRule::LowerCaseCrc:
        plan.lowerCaseCrc = true;
        break;
    case FaultRule::WrongLength:
        plan.wrongLength = true;
        break;
    case FaultRule::WrongDataLength:
        plan.dataLengthDelta += rule.number;
        break;
    case FaultRule::Status:
        plan.status = rule.text;
        break;
    case FaultRule::Delay:
        plan.delayMs += rule.number;
        break;
    case FaultRule::NoReply:
        plan.noReply = true;
        break;
    case FaultRule::Split:
        // Cuts and pause are replaced together, so they come from the same rule.
        plan.cuts = rule.cuts;
        plan.pauseMs = rule.number;
        break;
    case FaultRule::Merge:
        plan.merge = true;
        break;
    case FaultRule::Duplicate:
        plan.duplicateAfterMs = rule.number;
        break;
    case FaultRule::Garbage:
        plan.leadingBytes += rule.text;
        break;
    case FaultRule::StrayEtx:
        plan.leadingBytes += '\x03';
        break;
    case FaultRule::Unsolicited:
        plan.unsolicited.append(rule.text);
        break;
    case FaultRule::Drop:
        plan.drop = true;
        break;
    }
}
