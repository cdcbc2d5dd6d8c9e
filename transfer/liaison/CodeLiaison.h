#pragma once
// Result of one exchange on a link with the panel.
enum CodeLiaison : int {
  LiaisonFermee = -1,       // the port or device is not open
  LiaisonOk = 0,            // a reply arrived with a right CRC; the receive frame holds it
  LiaisonDelaiDepasse = 1,  // no reply within the time-out
  LiaisonErreurCrc = 2,     // a reply arrived with a wrong CRC; the receive frame is empty
  LiaisonTropLong = 3,      // a USB read returned more than 64 bytes
  LiaisonException = 4,     // the panel refused the request and the refusal was reported
  LiaisonReponseInattendue = 5,  // a reply with a right CRC that does not answer the request
};
