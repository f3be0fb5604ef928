// A second program that reads a test program's windows over the desktop
// accessibility bus, as a screen reader does, and answers the test's questions
// one line at a time: brindleway_bus_reader <process id of the test program>.
//
// Questions, one a line, fields apart by tabs; each gets one line of answer:
//   ready                  waits until the program is on the bus: "ready"
//   find ROLE PATTERN      the first object shown on the screen, depth first,
//                          whose role is ROLE ("combo box"; empty: any) and
//                          whose name matches the pattern, becomes the one
//                          asked about
//   findin ROLE PATTERN    the same, shown or not, under the object asked about
//   read                   the object asked about, read again
//   do ACTION              does its action of that name: "done" or "no action"
//   type TEXT              types the text on the keyboard, into whatever has
//                          the keyboard's focus: "typed"
//   await EVENT PATTERN MS waits up to MS milliseconds for an event of that kind
//                          ("object:state-changed:checked") whose text matches:
//                          "heard <source name> <its text>" or "nothing"
// An object is answered "found <role> <name> <states> <actions>", the states
// and actions each joined by commas, or "none".
#include <atspi/atspi.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <typename T> struct Unref {
    void operator()(T *object) const { g_object_unref(object); }
};
template <typename T> using Held = std::unique_ptr<T, Unref<T>>;

struct Freed {
    void operator()(gchar *text) const { g_free(text); }
};
using Text = std::unique_ptr<gchar, Freed>;

std::string textOf(gchar *text)
{
    const Text held(text);
    return held ? std::string(held.get()) : std::string();
}

struct HeardEvent {
    std::string type;
    std::string source;
    std::string text; // the new name, or the state's new value (1 or 0)
};

std::deque<HeardEvent> heard;

void hear(AtspiEvent *event, void *)
{
    atspi_accessible_clear_cache(event->source);
    const std::string type = event->type ? event->type : "";
    const std::string source = textOf(atspi_accessible_get_name(event->source, nullptr));
    std::string text = std::to_string(event->detail1);
    if (type == "object:property-change:accessible-name") {
        // The new name as sent, or else as its object says it now: the bus sends one or the other.
        const char *sent = G_VALUE_HOLDS_STRING(&event->any_data) ? g_value_get_string(&event->any_data) : nullptr;
        text = sent ? sent : source;
    }
    heard.push_back({type, source, text});
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

// Lets the bus's messages in for a while.
void pump(std::chrono::milliseconds span)
{
    const auto until = std::chrono::steady_clock::now() + span;
    do {
        while (g_main_context_pending(nullptr))
            g_main_context_iteration(nullptr, FALSE);
        g_usleep(5000);
    } while (std::chrono::steady_clock::now() < until);
}

std::string stateNames(AtspiAccessible *object)
{
    const Held<AtspiStateSet> set(atspi_accessible_get_state_set(object));
    GArray *states = atspi_state_set_get_states(set.get());
    GEnumClass *names = static_cast<GEnumClass *>(g_type_class_ref(ATSPI_TYPE_STATE_TYPE));
    std::string joined;
    for (guint i = 0; i < states->len; ++i) {
        const GEnumValue *value = g_enum_get_value(names, g_array_index(states, AtspiStateType, i));
        joined += (joined.empty() ? "" : ",") + std::string(value ? value->value_nick : "?");
    }
    g_type_class_unref(names);
    g_array_free(states, TRUE);
    return joined;
}

std::string actionNames(AtspiAccessible *object)
{
    const Held<AtspiAction> actions(atspi_accessible_get_action_iface(object));
    std::string joined;
    const int count = actions ? atspi_action_get_n_actions(actions.get(), nullptr) : 0;
    for (int i = 0; i < count; ++i)
        joined += (joined.empty() ? "" : ",") + textOf(atspi_action_get_action_name(actions.get(), i, nullptr));
    return joined;
}

std::string answerFor(AtspiAccessible *object)
{
    if (!object)
        return "none";
    atspi_accessible_clear_cache(object);
    return "found\t" + textOf(atspi_accessible_get_role_name(object, nullptr)) + "\t"
        + textOf(atspi_accessible_get_name(object, nullptr)) + "\t" + stateNames(object) + "\t" + actionNames(object);
}

bool isShowing(AtspiAccessible *object)
{
    const Held<AtspiStateSet> set(atspi_accessible_get_state_set(object));
    return atspi_state_set_contains(set.get(), ATSPI_STATE_SHOWING);
}

AtspiAccessible *findUnder(AtspiAccessible *root, const std::string &role, const std::regex &name, bool shownOnly)
{
    const int count = atspi_accessible_get_child_count(root, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible *child = atspi_accessible_get_child_at_index(root, i, nullptr);
        if (!child)
            continue;
        if (shownOnly && !isShowing(child)) {
            g_object_unref(child);
            continue;
        }
        if ((role.empty() || textOf(atspi_accessible_get_role_name(child, nullptr)) == role)
            && std::regex_search(textOf(atspi_accessible_get_name(child, nullptr)), name))
            return child;
        AtspiAccessible *below = findUnder(child, role, name, shownOnly);
        g_object_unref(child);
        if (below)
            return below;
    }
    return nullptr;
}

AtspiAccessible *programOnTheBus(int processId)
{
    const Held<AtspiAccessible> desktop(atspi_get_desktop(0));
    const int count = atspi_accessible_get_child_count(desktop.get(), nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible *program = atspi_accessible_get_child_at_index(desktop.get(), i, nullptr);
        if (program && int(atspi_accessible_get_process_id(program, nullptr)) == processId)
            return program;
        if (program)
            g_object_unref(program);
    }
    return nullptr;
}

std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');)
        fields.push_back(field);
    return fields;
}

class Reader
{
public:
    Reader(int processId, AtspiEventListener *listener)
        : m_processId(processId)
        , m_listener(listener)
    { }

    std::string answer(const std::string &line)
    {
        const std::vector<std::string> fields = fieldsOf(line);
        const std::string asked = fields.empty() ? std::string() : fields[0];
        if (asked == "ready")
            return ready();
        if ((asked == "find" || asked == "findin") && fields.size() == 3) {
            AtspiAccessible *root = asked == "find" ? m_program.get() : m_asked.get();
            if (!root)
                return "none";
            m_asked.reset(findUnder(root, fields[1], std::regex(fields[2]), asked == "find"));
            return answerFor(m_asked.get());
        }
        if (asked == "read")
            return answerFor(m_asked.get());
        if (asked == "do" && fields.size() == 2)
            return act(fields[1]);
        if (asked == "type" && fields.size() == 2)
            return type(fields[1]);
        if (asked == "await" && fields.size() == 4)
            return await(fields[1], std::regex(fields[2]), std::chrono::milliseconds(std::stoi(fields[3])));
        return "what?";
    }

private:
    std::string ready()
    {
        for (int tries = 0; tries < 400 && !m_program; ++tries) {
            m_program.reset(programOnTheBus(m_processId));
            if (!m_program)
                pump(std::chrono::milliseconds(50));
        }
        if (!m_program)
            return "absent";
        // Every event of the windows' objects, as a screen reader hears them. A
        // program tells the bus only what someone listens for, and may miss a
        // listener that came while it joined: listened for once it is there.
        atspi_event_listener_register(m_listener, "object:", nullptr);
        // A reader reads everything afresh, as the bus says it now.
        atspi_accessible_set_cache_mask(m_program.get(), ATSPI_CACHE_NONE);
        return "ready";
    }

    std::string act(const std::string &name)
    {
        const Held<AtspiAction> actions(m_asked ? atspi_accessible_get_action_iface(m_asked.get()) : nullptr);
        const int count = actions ? atspi_action_get_n_actions(actions.get(), nullptr) : 0;
        for (int i = 0; i < count; ++i) {
            if (textOf(atspi_action_get_action_name(actions.get(), i, nullptr)) == name) {
                atspi_action_do_action(actions.get(), i, nullptr);
                return "done";
            }
        }
        return "no action";
    }

    static std::string type(const std::string &text)
    {
        const bool typed = atspi_generate_keyboard_event(0, text.c_str(), ATSPI_KEY_STRING, nullptr);
        pump(std::chrono::milliseconds(100));
        return typed ? "typed" : "not typed";
    }

    static std::string await(const std::string &type, const std::regex &text, std::chrono::milliseconds span)
    {
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            pump(std::chrono::milliseconds(25));
            while (!heard.empty()) {
                const HeardEvent event = heard.front();
                heard.pop_front();
                if (event.type == type && std::regex_search(event.text, text))
                    return "heard\t" + event.source + "\t" + event.text;
            }
        }
        return "nothing";
    }

    int m_processId;
    AtspiEventListener *m_listener;
    Held<AtspiAccessible> m_program;
    Held<AtspiAccessible> m_asked;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: brindleway_bus_reader <process id>\n";
        return 2;
    }
    if (atspi_init() < 0) {
        std::cerr << "the accessibility bus cannot be reached\n";
        return 1;
    }
    // A program under test on a loaded machine may take a while to answer.
    atspi_set_timeout(20000, 20000);
    AtspiEventListener *listener = atspi_event_listener_new(hear, nullptr, nullptr);
    Reader reader(std::stoi(argv[1]), listener);
    std::string line;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    for (;;) {
        pump(std::chrono::milliseconds(0));
        if (poll(&input, 1, 20) <= 0)
            continue;
        if (!std::getline(std::cin, line))
            break;
        std::cout << reader.answer(line) << std::endl;
    }
    g_object_unref(listener);
    return 0;
}
