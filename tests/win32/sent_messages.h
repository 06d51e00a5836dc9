// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <initializer_list>
#include <ios>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

// One message that a control was sent, as the message sequences of Wine's own control tests
// record it: the message and its wParam, and for a change of a list view item's state the state
// and the mask it asked for.
struct SentMessage {
    UINT message;
    WPARAM wParam;
    UINT state = 0;
    UINT stateMask = 0;

    friend bool operator==(const SentMessage &, const SentMessage &) = default;
};

inline std::ostream &operator<<(std::ostream &out, const SentMessage &sent) {
    switch (sent.message) {
    case WM_GETTEXT:
        return out << "WM_GETTEXT(" << sent.wParam << " characters)";
    case WM_GETTEXTLENGTH:
        return out << "WM_GETTEXTLENGTH";
    case LVM_SETITEMSTATE:
        return out << "LVM_SETITEMSTATE(item " << static_cast<INT_PTR>(sent.wParam) << ", state 0x"
                   << std::hex << sent.state << " of 0x" << sent.stateMask << std::dec << ')';
    default:
        return out << "message 0x" << std::hex << sent.message << std::dec << '(' << sent.wParam
                   << ')';
    }
}

// Records, in order, the messages of the kinds watched that a window of this thread is sent
// while this lives: a subclass ahead of every other, so that it sees each message as the caller
// sent it, before the program's own subclass or the control handles it.
class SentMessages {
public:
    SentMessages(HWND window, std::initializer_list<UINT> watched)
        : window_(window), watched_(watched) {
        SetWindowSubclass(window_, record, reinterpret_cast<UINT_PTR>(this),
                          reinterpret_cast<DWORD_PTR>(this));
    }
    ~SentMessages() { RemoveWindowSubclass(window_, record, reinterpret_cast<UINT_PTR>(this)); }
    SentMessages(const SentMessages &) = delete;
    SentMessages &operator=(const SentMessages &) = delete;

    // What was recorded since the last call.
    std::vector<SentMessage> taken() { return std::exchange(sent_, {}); }

private:
    static LRESULT CALLBACK record(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR self) {
        auto &messages = *reinterpret_cast<SentMessages *>(self);
        if (messages.watched_.contains(message)) {
            SentMessage sent{message, wParam};
            if (message == LVM_SETITEMSTATE && lParam) {
                const auto &item = *reinterpret_cast<const LVITEMW *>(lParam);
                sent.state = item.state;
                sent.stateMask = item.stateMask;
            }
            messages.sent_.push_back(sent);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window_;
    std::set<UINT> watched_;
    std::vector<SentMessage> sent_;
};
