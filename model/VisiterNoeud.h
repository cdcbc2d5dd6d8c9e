#pragma once
// The one dispatch over the kinds of node. The node classes have no virtual operation: what
// differs by kind is chosen here, by Type, and handed to a visitor as the node's own class.
//
// A visitor names every class: one overload per class, or several classes at once through
// Pour<...>, Rien<...> or Rendre<...>, gathered with Cas{...}. A class left out, or named twice,
// does not compile; so does a visitor that would take any node through the base class, since
// that would be a silent default again.
//
//   VisiterNoeud(noeud, Cas{[](TRack& rack) { ... },
//                           Pour<TFonction, TUGA>([](auto& item) { ... }),
//                           Rien<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TZone, TNEMRO>()});
#include <type_traits>

#include "model/TAdresse.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"

// The overloads of several visitors as one.
template <class... F>
struct Cas : F... {
  using F::operator()...;
};
template <class... F>
Cas(F...) -> Cas<F...>;

// One treatment for the classes listed, and for them only.
template <class... T, class F>
constexpr auto Pour(F traitement) {
  return [traitement]<class X>(X& noeud) -> decltype(auto)
           requires(std::is_same_v<std::remove_const_t<X>, T> || ...)
  { return traitement(noeud); };
}

// The classes listed do nothing.
template <class... T>
constexpr auto Rien() {
  return Pour<T...>([](const auto&) {});
}

// The classes listed give that value.
template <class... T, class V>
constexpr auto Rendre(V valeur) {
  return Pour<T...>([valeur](const auto&) { return valeur; });
}

// The same treatment for every class, each object as its own class (destruction).
template <class F>
constexpr auto PourChaqueClasse(F traitement) {
  return Pour<TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TFonction, TUGA, TZone, TNEMRO>(
      traitement);
}

namespace visite {

// The class C with the constness of the node visited.
template <class N, class C>
using Classe = std::conditional_t<std::is_const_v<N>, const C, C>;

template <class C>
struct TypeDe;
template <> struct TypeDe<TCMSI> { static constexpr TTypeNoeud Valeur = tnCMSI; };
template <> struct TypeDe<TECS> { static constexpr TTypeNoeud Valeur = tnECS; };
template <> struct TypeDe<TBus> { static constexpr TTypeNoeud Valeur = tnBus; };
template <> struct TypeDe<TKOVA> { static constexpr TTypeNoeud Valeur = tnKOVA; };
template <> struct TypeDe<TVoieTrans> { static constexpr TTypeNoeud Valeur = tnVoie; };
template <> struct TypeDe<TRack> { static constexpr TTypeNoeud Valeur = tnRack; };
template <> struct TypeDe<TFonction> { static constexpr TTypeNoeud Valeur = tnFonction; };
template <> struct TypeDe<TUGA> { static constexpr TTypeNoeud Valeur = tnUGA; };
template <> struct TypeDe<TZone> { static constexpr TTypeNoeud Valeur = tnZone; };
template <> struct TypeDe<TNEMRO> { static constexpr TTypeNoeud Valeur = tnNemro; };

// How many parts of the visitor take class C: each part of a Cas is counted.
template <class F, class C>
struct NombreDeCas : std::integral_constant<int, std::is_invocable_v<F&, C&> ? 1 : 0> {};
template <class... G, class C>
struct NombreDeCas<Cas<G...>, C> : std::integral_constant<int, (NombreDeCas<G, C>::value + ...)> {};

template <class N, class F, class... C>
constexpr bool ChaqueClasseUneFois = ((NombreDeCas<std::remove_cvref_t<F>, Classe<N, C>>::value == 1) && ...);

template <class N, class F, class... C>
constexpr bool MemeResultat =
    (std::is_same_v<std::invoke_result_t<F&, Classe<N, TCMSI>&>,
                    std::invoke_result_t<F&, Classe<N, C>&>> && ...);

}  // namespace visite

// Calls the visitor with the node as its class. A type code without a class (the sub-address,
// never built in memory) calls nothing and gives the value-initialised result.
template <class N, class F>
decltype(auto) VisiterNoeud(N& noeud, F&& visiteur) {
  static_assert(std::is_same_v<std::remove_const_t<N>, TAdresse>, "a node is visited as a TAdresse");
  static_assert(!std::is_invocable_v<F&, N&>,
                "the visitor takes any node: name the classes instead of a default");
  static_assert(visite::ChaqueClasseUneFois<N, F, TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack,
                                            TFonction, TUGA, TZone, TNEMRO>,
                "the visitor names every class of node once, and only once");
  static_assert(visite::MemeResultat<N, F, TCMSI, TECS, TBus, TKOVA, TVoieTrans, TRack, TFonction,
                                     TUGA, TZone, TNEMRO>,
                "every class of the visitor gives the same type");
  using R = std::invoke_result_t<F&, visite::Classe<N, TCMSI>&>;
  using visite::Classe;
  switch (noeud.Type) {
    case tnCMSI: return visiteur(static_cast<Classe<N, TCMSI>&>(noeud));
    case tnECS: return visiteur(static_cast<Classe<N, TECS>&>(noeud));
    case tnBus: return visiteur(static_cast<Classe<N, TBus>&>(noeud));
    case tnKOVA: return visiteur(static_cast<Classe<N, TKOVA>&>(noeud));
    case tnVoie: return visiteur(static_cast<Classe<N, TVoieTrans>&>(noeud));
    case tnRack: return visiteur(static_cast<Classe<N, TRack>&>(noeud));
    case tnFonction: return visiteur(static_cast<Classe<N, TFonction>&>(noeud));
    case tnUGA: return visiteur(static_cast<Classe<N, TUGA>&>(noeud));
    case tnZone: return visiteur(static_cast<Classe<N, TZone>&>(noeud));
    case tnNemro: return visiteur(static_cast<Classe<N, TNEMRO>&>(noeud));
    case tnSousAdresse: break;
  }
  return R();
}

// The node as class C, nullptr when it is of another kind (or when there is no node).
template <class C>
C* Comme(TAdresse* noeud) {
  return noeud && noeud->Type == visite::TypeDe<C>::Valeur ? static_cast<C*>(noeud) : nullptr;
}
template <class C>
const C* Comme(const TAdresse* noeud) {
  return noeud && noeud->Type == visite::TypeDe<C>::Valeur ? static_cast<const C*>(noeud)
                                                            : nullptr;
}
