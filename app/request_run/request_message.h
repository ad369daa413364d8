#pragma once
// The fixed texts of a friend request.
#include <QString>

namespace app {

// The message written into every request, character for character: the name between full-width
// parentheses, nine ideographic spaces, an ordinary space and six full-width low lines before the credit.
inline QString requestMessage()
{
    return QStringLiteral("（파롬） 일촌 신청합니다") + QString(9, QChar(0x3000)) + QStringLiteral(" ")
        + QString(6, QChar(0xFF3F)) + QStringLiteral("제작 : 프로그래밍블로그 ");
}

// A request page showing this phrase belongs to a member already linked to the user.
inline const QString kAlreadyLinkedPhrase = QStringLiteral("일촌명 변경");

// The captions of the start/stop button: no run, and a run.
inline const QString kStartCaption = QStringLiteral("자동 시작");
inline const QString kStopCaption = QStringLiteral("자동 정지");

inline const QString kEndMessage = QStringLiteral("모두 신청했어요!");

// The friend-request form and its fields.
inline const QString kRequestForm = QStringLiteral("contact");
inline const QString kRelationToField = QStringLiteral("relation_to");
inline const QString kRelationFromField = QStringLiteral("relation_from");
inline const QString kContentField = QStringLiteral("content");

} // namespace app
