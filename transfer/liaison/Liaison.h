#pragma once
// One link to a panel, serial or USB: what the transfer window talks to, so that the protocol is
// written once for both. Each link keeps its own operations beside these.
#include <memory>
#include <string>

#include "transfer/liaison/CodeLiaison.h"
#include "transfer/liaison/FormeReponse.h"
#include "transfer/liaison/Trame.h"

class TLiaison {
 public:
  TLiaison() : TrameRecue(std::make_unique<Trame>("")) {}
  virtual ~TLiaison() = default;
  TLiaison(const TLiaison&) = delete;
  TLiaison& operator=(const TLiaison&) = delete;

  // Opens the port or finds the device; true when frames can go.
  virtual bool Ouvrir() = 0;
  // Does nothing on a link that is not open.
  virtual void Fermer() = 0;
  virtual bool EstOuvert() const = 0;
  // Sends one finished frame (address, function, data, CRC), first discarding whatever reply
  // is still waiting from an earlier request; false when the link is closed.
  virtual bool Envoyer(const Trame& trame) = 0;
  // The reply to the request just sent, into TrameRecue, waiting at most the link's reply
  // time-out for it; the shape tells the link when the reply is whole. On any result but
  // LiaisonOk TrameRecue is empty. A serial reply over 64 bytes raises ErreurDebordement.
  virtual CodeLiaison Recevoir(const TFormeReponse& forme) = 0;
  // "COM7" or "USB", for the log.
  virtual std::string Description() const = 0;

  // The last reply received, owned by the link.
  std::unique_ptr<Trame> TrameRecue;
};
