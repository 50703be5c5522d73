# A year of the tax edition month by month, the eight quarter buttons pressed in order, with the
# entries of the screens' worked examples (the reduced rate nets on every line that nets tax):
# running rounding of each part (two 105s net 190, two 1,005s at 8 percent 1,862), 29 February in
# February, 431 in May and 931 in October, each side split by its own class, gross lines whatever the
# class, a closing inventory larger than the subtotal. The layout's hidden class column is wrong on
# lines 2 and 9 on purpose: the split follows the account on the line. Then both printouts.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
echo -- first half, in order
click Form34.Command1
click Form34.Command2
click Form34.Command3
click Form34.Command4
show messages
show Form34.MSFlexGrid1
answer printer ok
click Form34.Command6
show printout
echo -- second half, in order
click Form34.Command5
click Form35.Command1
click Form35.Command2
click Form35.Command3
click Form35.Command4
click Form35.Command7
show messages
show Form35.MSFlexGrid1
answer printer ok
click Form35.Command6
show printout
