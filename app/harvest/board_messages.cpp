/*
 * Builds the texts the box shows when the harvested member list comes out empty, one for each
 * cause.
 */
#include "app/harvest/board_messages.h"

namespace app {

QString boardFailedMessage(long httpStatus, bool unreachable)
{
    // Unreachable outranks any status; a reachable answer below 300, such as 200, means the page
    // arrived incomplete, while 404 is named by its status.
    const QString why = unreachable      ? QStringLiteral("클럽에 연결할 수 없어요")
        : httpStatus >= 300 ? QStringLiteral("게시판이 오류로 답했어요 (HTTP %1)").arg(httpStatus)
                            : QStringLiteral("게시판 페이지를 끝까지 받지 못했어요");
    return QStringLiteral("게시판을 불러오지 못해서 회원 목록이 비어 있어요: %1.\n잠시 뒤에 '목록 가져오기'를 다시 눌러 보세요.").arg(why);
}

QString boardSignInMessage()
{
    return QStringLiteral("게시판 대신 클럽의 로그인 페이지가 와서 회원 목록이 비어 있어요.\n"
                          "왼쪽 창에서 클럽에 로그인한 뒤 '목록 가져오기'를 다시 누르세요.");
}

QString boardWithoutMembersMessage()
{
    return QStringLiteral("게시판에서 회원을 찾지 못해서 회원 목록이 비어 있어요.\n"
                          "게시판에 글이 없거나 게시판의 모양이 바뀌었을 수 있어요.");
}

} // namespace app
