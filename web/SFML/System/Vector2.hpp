/*
 * A pair of coordinates with the arithmetic that the shapes need, each operator returning a new
 * value.
 */
#pragma once

namespace sf {

template <typename T>
struct Vector2 {
    Vector2() : x(0), y(0) {}
    Vector2(T x, T y) : x(x), y(y) {}

    T x;
    T y;
};

template <typename T>
Vector2<T> operator+(Vector2<T> a, Vector2<T> b) {
    return Vector2<T>(a.x + b.x, a.y + b.y);
}
template <typename T>
Vector2<T> operator-(Vector2<T> a, Vector2<T> b) {
    return Vector2<T>(a.x - b.x, a.y - b.y);
}
template <typename T>
Vector2<T> operator-(Vector2<T> a) {
    return Vector2<T>(-a.x, -a.y);
}
// T is deduced from both arguments, so the factor must have exactly the vector's type: a Vector2f
// takes 2.f, but 2 does not compile.
template <typename T>
Vector2<T> operator*(Vector2<T> a, T factor) {
    return Vector2<T>(a.x * factor, a.y * factor);
}
template <typename T>
Vector2<T> operator/(Vector2<T> a, T divisor) {
    return Vector2<T>(a.x / divisor, a.y / divisor);
}

using Vector2f = Vector2<float>;
using Vector2u = Vector2<unsigned>;
using Vector2i = Vector2<int>;

}  // namespace sf
