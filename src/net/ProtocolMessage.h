#pragma once

namespace google::protobuf {
class Message;
}

/// Any message of the schema in Protobuf/.
using ProtocolMessage = google::protobuf::Message;
